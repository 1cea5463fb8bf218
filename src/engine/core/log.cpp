/*
 * Formats a line only when the current engine's log is enabled and has a sink.
 */
#include "engine/core/log.h"

#include "engine/engine.h"

namespace engine {

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  const Log& log = Engine::Current().log();
  if (log.enabled && log.sink) {
    log.sink(level, fmt::vformat(format, args));
  }
}

}  // namespace engine
