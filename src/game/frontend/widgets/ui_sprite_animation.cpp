#include "game/frontend/widgets/ui_sprite_animation.h"

namespace quibbet {

void UISpriteAnimation::OnEnable() {
  Stop(playing_);  // disabling alone does not end it, and two would run at double speed
  HideWhenOver();
  playing_ = Start(Play());
}

void UISpriteAnimation::HideWhenOver() {
  if (m_SpriteArray.empty() || (Once && fnished && !Oncelast)) {
    m_Image->SetEnabled(false);
  }
}

Routine UISpriteAnimation::Play() {
  while (true) {
    co_await Seconds{FrameSecond};
    if (lastimage >= 0 && lastimage < std::ssize(m_SpriteArray)) {
      m_Image->sprite = m_SpriteArray[lastimage];
    }
    if (++lastimage >= std::ssize(m_SpriteArray)) {
      lastimage = 0;
      fnished = true;
      if (Once) {
        co_return;
      }
    }
  }
}

}  // namespace quibbet
