#include "game/edition/send_to_android.h"

#include <array>

#include "engine/host/host.h"

namespace quibbet {

void SendToAndroid::SendToAndroidWithItemInfo(int item) const {
  LogInfo("Call Android : {}", item);
  SendDirectly(item);
}

void SendToAndroid::SendDirectly(int item) const {
  if (HostActivity* activity = engine_.Service<Host>().activity) {
    activity->Call("TrennicSendToAndroidWithItemInfo", std::array{item});
  }
}

void SendToAndroid::SendToAndroidWithStatisticInfo(int kill, int headshoots) const {
  LogInfo("Call Android : {}{}", kill, headshoots);
  if (HostActivity* activity = engine_.Service<Host>().activity) {
    activity->Call("TrennicSendToAndroidWithStatisticInfo", std::array{kill, headshoots});
  }
}

}  // namespace quibbet
