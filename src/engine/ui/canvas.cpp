#include "engine/ui/canvas.h"

#include "engine/ui/event_system.h"

namespace engine {

// The first canvas brings the event system into being.
void Canvas::OnAwake() {
  engine().Service<EventSystem>();
}

}  // namespace engine
