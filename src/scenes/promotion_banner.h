#pragma once

#include "scenes/kit/layout.h"

namespace quibbet {
class ClickWebtoButtonNew;
}

namespace quibbet::scenes {

inline constexpr Vec2 kBannerSize{300, 90};

/// The promotion banner in a brass-edged frame, and its line of notice. Nothing of it is seen
/// until a listing gives it something to show.
ClickWebtoButtonNew& AddPromotionBanner(Object& parent, const Place& place, const Place& notice);

}  // namespace quibbet::scenes
