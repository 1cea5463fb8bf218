#include "engine/web/web_request.h"
#include "game/edition/edition_settings.h"
#include "game/edition/example_pelta.h"
#include "game/edition/geolocation.h"

namespace quibbet {
namespace {

struct Lookup {
  std::size_t host;  // among the edition's geolocation hosts
  std::string_view scheme;
  std::string_view path;
};
constexpr Lookup kFirst{0, "http", "/json/?lang=en"};
constexpr Lookup kSecond{1, "https", "/json"};
constexpr Lookup kFallback{2, "http", "/ip.jsp"};

constexpr std::size_t kLargestAnswer = 64 << 10;

// Leaves `answer` as it is when the service has no host or the request fails.
Routine Ask(Engine& engine, Lookup lookup, std::optional<std::string>& answer) {
  const std::string& host = engine.Service<EditionSettings>().geolocationHosts[lookup.host];
  if (host.empty()) {
    co_return;
  }
  const WebRequest request(engine, fmt::format("{}://{}{}", lookup.scheme, host, lookup.path),
                           kLargestAnswer);
  co_await request.Answer();
  if (request.ok()) {
    answer = request.body();
  } else {
    LogWarning("{}", request.error());
  }
}

}  // namespace

Routine ExamplePelta::GetIpInfo() {
  std::optional<std::string> answer;
  co_await Ask(engine(), kFirst, answer);
  if (const auto place = answer ? PlaceOfIpInfo(*answer) : std::nullopt) {
    selfcityregionname0 = *place;
  } else if (answer) {
    LogWarning("IP1:Error");
  }
}

Routine ExamplePelta::GetIpInfo1() {
  std::optional<std::string> answer;
  co_await Ask(engine(), kSecond, answer);
  if (const auto place = answer ? PlaceOfIpInfo1(*answer) : std::nullopt) {
    selfcityregionname1 = *place;
  } else {
    co_await GetIpInfoFallback();
  }
}

Routine ExamplePelta::GetIpInfoFallback() {
  std::optional<std::string> answer;
  co_await Ask(engine(), kFallback, answer);
  if (answer) {
    selfcityregionname1 = PlaceOfText(*answer, BanCityList.front());
  }
}

}  // namespace quibbet
