/*
 * Drives a promotion button from a listing. Shortly after enabling, DelayGetControl either shows
 * the text already held in ExamplePelta or downloads it; GetUriData stores the new text there and
 * starts a repeating ShowAdPicFromJson. Each pass takes settings from the listing and then,
 * outside the listed cities, shows an entry and a notice. Timed steps are recorded in
 * `scheduled_`, so that OnDisable and ShowAdLoop can stop them together.
 */
#include "game/edition/click_webto_button_new.h"

#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/web/web_request.h"
#include "game/edition/edition_settings.h"
#include "game/edition/example_pelta.h"
#include "game/edition/listing.h"
#include "game/edition/send_to_android.h"
#include "game/session/lobby_controller.h"
#include "game/session/scene_names.h"

namespace quibbet {
namespace {

constexpr float kFetchDelay = 0.5f;
constexpr float kFirstEntryDelay = 1;
constexpr float kCycle = 30;
constexpr std::size_t kLargestListing = 256 << 10;

// In the cities that the listing names, nothing is promoted.
bool InListedCity() {
  const ExamplePelta& edition = *ExamplePelta::Instance();
  // The answer rests on the city names last stored by Configure, so it can change with each new
  // listing.
  return Contains(edition.totalcityname, edition.selfcityregionname0);
}

}  // namespace

void ClickWebtoButtonNew::OnAwake() {
  path = engine().DataPath("ImageCache");
  std::error_code ignored;  // without the folder nothing is cached, which is logged when it matters
  std::filesystem::create_directories(path, ignored);

  gifWindow->SetActive(false);
  gifPlayer = gifWindow->Child(0)->Get<VideoPlayer>();
  button = buttonWebImage->object().Get<Button>();
  // The animator is looked up only while the intro scene is active, so code that uses buttonAnim
  // cannot count on it elsewhere.
  if (engine().scenes().active() == kIntroScene) {
    buttonAnim = buttonWebImage->object().Get<Animator>();
  }
  button->interactable = buttonCloseWeb->interactable = false;
  ShowWhatIsLoaded();
  Schedule(&ClickWebtoButtonNew::OnChangeBtnAnim, 0, kCycle);
}

void ClickWebtoButtonNew::OnEnable() {
  Schedule(&ClickWebtoButtonNew::DelayGetControl, kFetchDelay);
}

void ClickWebtoButtonNew::OnDisable() {
  CancelScheduled();
}

void ClickWebtoButtonNew::Schedule(Step step, float delay, float period) {
  scheduled_.push_back(Start(Repeat(step, delay, period)));
}

Routine ClickWebtoButtonNew::Repeat(Step step, float delay, float period) {
  co_await Seconds{delay};
  (this->*step)();
  // A period of 0 ends the routine after one run. With a delay of 1 and a period of 30, the step
  // runs after about 1, 31 and 61 seconds.
  while (period > 0) {
    co_await Seconds{period};
    (this->*step)();
  }
}

void ClickWebtoButtonNew::CancelScheduled() {
  // The list is emptied before the first Stop, so a second call finds nothing to stop.
  for (const RoutineId id : std::exchange(scheduled_, {})) {
    Stop(id);
  }
}

void ClickWebtoButtonNew::DelayGetControl() {
  // Held text that contains "jifen" is taken as a listing and used without a download. If there is
  // none and no address either, nothing happens.
  if (Contains(ExamplePelta::Instance()->urlJsonString, "jifen")) {
    ShowAdPicFromJson();
  } else if (const auto address = ListingAddress(engine().Service<EditionSettings>())) {
    // Started directly, so its id is not in `scheduled_`. The routine itself reaches
    // CancelScheduled through ShowAdLoop, and so does not stop itself there.
    Start(GetUriData(*address));
  }
}

Routine ClickWebtoButtonNew::GetUriData(std::string url) {
  const WebRequest request(engine(), url, kLargestListing);
  co_await request.Answer();
  if (!request.ok()) {
    LogWarning("{}", request.error());
  } else if (auto text = ListingText(request.body())) {
    // The text must be stored before the loop starts, because ShowAdPicFromJson reads it from
    // there and takes no argument.
    ExamplePelta::Instance()->urlJsonString = std::move(*text);
    ShowAdLoop();
  }
}

void ClickWebtoButtonNew::ShowAdLoop() {
  // Earlier steps are stopped first, so that a further download does not leave two display loops
  // running side by side.
  CancelScheduled();
  Schedule(&ClickWebtoButtonNew::ShowAdPicFromJson, kFirstEntryDelay, kCycle);
}

void ClickWebtoButtonNew::ShowAdPicFromJson() {
  const std::string& text = ExamplePelta::Instance()->urlJsonString;
  if (text.empty()) {
    return;
  }
  const Listing listing(text);
  // An error alone does not end the pass: whatever entries the listing still has are used, and
  // only an empty one stops here.
  if (!listing.error().empty()) {
    LogWarning("{}", listing.error());
  }
  if (listing.empty()) {
    LogError("json序列化失败");
    return;
  }
  // Must come before the city test, which reads the names that this call stores.
  Configure(listing);
  if (!InListedCity()) {
    ShowEntry(listing);
    ShowNotice(listing);
  }
}

void ClickWebtoButtonNew::Configure(const Listing& listing) {
  ExamplePelta& edition = *ExamplePelta::Instance();
  // Here and below, a field that the listing lacks leaves the stored value as it was. The same
  // goes for AdsPercentInt when the text is not an integer.
  edition.totalcityname = listing.Value(3, "desc").value_or(edition.totalcityname);
  edition.SetAdCounttype(listing.Value(0, "type").value_or(edition.adCounttype()));
  if (LobbyController* lobby = LobbyController::Instance()) {
    lobby->UpdateMenuUI();
  }
  // Uses both the city names and the count type, so it has to follow the lines that set them.
  setAdsTimerInterval();
  edition.adsType = listing.Value(1, "type").value_or(edition.adsType);
  edition.AdsPercentStr = listing.Value(2, "type").value_or(edition.AdsPercentStr);
  edition.AdsPercentInt = ParseInteger(edition.AdsPercentStr).value_or(edition.AdsPercentInt);
}

void ClickWebtoButtonNew::setAdsTimerInterval() {
  const AdInterval interval = ReportedInterval(ExamplePelta::Instance()->adCounttype(), InListedCity());
  SendToAndroid::Instance().SendToAndroidWithStatisticInfo(interval.seconds, interval.digit);
}

void ClickWebtoButtonNew::ShowEntry(const Listing& listing) {
  const std::vector<int> tickets = listing.Tickets();
  // The last entry's type is the switch: unless it contains "true", no entry is shown. A missing
  // type reads as "" and so counts as off. The ticket test also keeps Pick from getting an empty
  // list.
  if (!Contains(listing.Value(listing.last(), "type").value_or(""), "true") || tickets.empty()) {
    return;
  }
  const int drawn = random().Pick(tickets);
  // With a GamePanelCount of 1 the last entry is shown, whatever was drawn.
  const int entry = GamePanelCount == 1 ? listing.last() : drawn;
  const auto picture = listing.Value(entry, "desc");
  const auto link = listing.Value(entry, "url");
  // Both are required before either is used, so an incomplete entry changes neither the picture
  // nor the link.
  if (!picture || !link) {
    return;
  }
  if (Contains(*picture, ".gif")) {
    OnGetTitleSuccess_gif(*picture);
  } else {
    LoadPicJob(*picture);
  }
  linkValue = *link;
}

void ClickWebtoButtonNew::ShowNotice(const Listing& listing) {
  // The leading 'T' marks a name meant as a notice and is cut off: "THello" shows "Hello", and a
  // bare "T" sets an empty text.
  if (const std::string name = listing.Value(0, "name").value_or(""); name.starts_with('T') && NoticeText) {
    NoticeText->SetText(name.substr(1));
  }
}

void ClickWebtoButtonNew::OpenLinkUrl() {
  // A link with "//details" goes to the store, and is passed on whole as `appid`; other links are
  // opened through the host.
  if (Contains(linkValue, "//details")) {
    openAPPinMarket(linkValue);
  } else {
    engine().Service<Host>().openUrl(linkValue);
  }
}

void ClickWebtoButtonNew::openAPPinMarket(const std::string& appid) {
  // The activity pointer may be null, in which case the link is only logged.
  if (HostActivity* activity = engine().Service<Host>().activity) {
    activity->View(appid);
  } else {
    LogWarning("There is no store to open {}", appid);
  }
}

void ClickWebtoButtonNew::CloseButton() {
  buttonCloseWeb->object().SetActive(false);
  buttonWebImage->object().SetActive(false);
  gifWindow->SetActive(false);
  ShowWhatIsLoaded();
}

}  // namespace quibbet
