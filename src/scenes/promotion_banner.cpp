#include "scenes/promotion_banner.h"

#include "game/edition/click_webto_button_new.h"
#include "scenes/kit/kit.h"

namespace quibbet::scenes {
namespace {

constexpr float kRim = 6;
constexpr float kCloseSize = 44;

// A picture from the listing, in its own proportions, that opens the entry's link.
Image& MakeLink(Object& object, ClickWebtoButtonNew& banner) {
  Button& link = OnClick(MakeButton(object, {}), banner, &ClickWebtoButtonNew::OpenLinkUrl);
  link.looks.disabled = {};
  link.target->keepAspect = true;
  return *link.target;
}

}  // namespace

ClickWebtoButtonNew& AddPromotionBanner(Object& parent, const Place& place, const Place& notice) {
  Object& root = AddGroup(parent, "Promotion", place);
  auto& banner = root.Add<ClickWebtoButtonNew>();
  banner.NoticeText = AddLabel(parent, "Notice", notice, "", Body(18).Outlined().OneLine());

  Object& frame = AddPanel(root, "Frame", Fill(-kRim), Art("panel_dark"));
  frame.Add<Entrance>(Entrance::kPop);
  banner.frame = frame;
  banner.buttonWebImage = MakeLink(AddGroup(frame, "WebImage", Fill(kRim)), banner);
  banner.gifWindow = AddGroup(frame, "GifWindow", Fill(kRim));
  // Only the still picture opens the link: an animated one is shown, not clicked.
  AddPicture(*banner.gifWindow, "Gif", Fill(), {}).object().Add<VideoPlayer>();

  const Place corner = At(anchor::kTopRight, Vec2(kRim), Vec2(kCloseSize));
  banner.buttonCloseWeb = OnClick(AddIconButton(frame, "CloseWeb", corner, "close", Tone::Danger), banner,
                                  &ClickWebtoButtonNew::CloseButton);
  return banner;
}

}  // namespace quibbet::scenes
