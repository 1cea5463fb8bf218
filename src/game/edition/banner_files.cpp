/*
 * Moves banner pictures between the web, the disk and memory in routines that wait without
 * blocking. File access, decoding and encoding run as background jobs; each routine awaits
 * Finished and then calls Take for the result. What is downloaded or read from the cache passes
 * through Accept, which keeps only content that FitsBanner allows.
 */
#include "game/edition/banner_files.h"

#include "engine/render/picture_file.h"
#include "engine/scene/background_job.h"
#include "engine/storage/files.h"
#include "engine/web/web_request.h"

namespace quibbet {
namespace {

constexpr std::size_t kLargestDownload = 4 << 20;
constexpr int kLongestSide = 2048;
constexpr int kMostFrames = 300;
constexpr std::int64_t kMostPixels = 8 << 20;  // in all frames together

void Accept(const std::string& file, std::string_view origin, std::string& content) {
  if (FitsBanner(file)) {
    content = file;
  } else {
    LogWarning("Not a picture that fits a banner: {}", origin);
  }
}

}  // namespace

bool FitsBanner(std::string_view file) {
  const std::optional<PictureExtent> extent = MeasurePicture(file);
  // The sides and the frame count are checked before the product is formed. The total is the
  // tighter limit for large pictures: two frames of 2048 by 2048 make exactly 8,388,608 pixels and
  // pass, three do not.
  return extent && std::max(extent->width, extent->height) <= kLongestSide && extent->frames <= kMostFrames &&
         std::int64_t{extent->width} * extent->height * extent->frames <= kMostPixels;
}

Routine FetchBannerFile(Engine& engine, std::string url, std::string& content) {
  const WebRequest request(engine, url, kLargestDownload);
  co_await request.Answer();
  if (request.ok()) {
    Accept(request.body(), url, content);
  } else {
    LogWarning("{}: {}", request.error(), url);
  }
}

Routine ReadBannerFile(std::filesystem::path file, std::string& content) {
  // Passing an error code picks the overload that does not throw. A path that cannot be examined
  // therefore counts as a missing file.
  if (std::error_code ignored; !std::filesystem::exists(file, ignored)) {
    co_return;
  }
  BackgroundJob reading([file] { return ReadFile(file); });
  co_await reading.Finished();
  try {
    Accept(reading.Take(), file.string(), content);
  } catch (const StorageError& error) {
    LogWarning("{}", error.what());
  }
}

Routine DecodeBanner(Engine& engine, std::string content, PictureRef& picture) {
  if (content.empty()) {
    co_return;
  }
  const PictureRef encoded = Picture::FromBytes(std::move(content));
  // The job holds its own copy of the decode function and its own reference to the encoded
  // picture, so it looks up no engine service while it runs.
  BackgroundJob decoding(
      [encoded, decode = engine.Service<PictureCodec>().decode] { return decode(*encoded); });
  co_await decoding.Finished();
  // On failure `picture` is left untouched, so the caller sees whatever it held before.
  if (std::optional<Pixels> pixels = decoding.Take()) {
    picture = Picture::FromPixels(std::move(*pixels));
  } else {
    LogWarning("A banner's picture cannot be decoded");
  }
}

Routine WriteBannerFile(std::filesystem::path file, std::string content) {
  if (file.empty()) {
    co_return;
  }
  // The job uses this routine's parameters by reference, so they must stay unchanged until
  // Finished.
  BackgroundJob writing([&] { WriteFileAtomically(file, content); });
  co_await writing.Finished();
  try {
    // There is no value to collect; Take is called so that a StorageError from the job surfaces
    // here and is logged.
    writing.Take();
  } catch (const StorageError& error) {
    LogError("{}", error.what());
  }
}

Routine WriteBannerAsPng(Engine& engine, std::filesystem::path file, PictureRef picture) {
  BackgroundJob encoding([picture, encode = engine.Service<PictureCodec>().encodePng] {
    // std::get throws when the picture holds anything but Pixels, so an encoded picture must go
    // through DecodeBanner first.
    return encode(std::get<Pixels>(picture->source()));
  });
  co_await encoding.Finished();
  if (const std::optional<std::string> png = encoding.Take()) {
    co_await WriteBannerFile(file, *png);
  } else {
    LogError("cannot encode {}", file.string());
  }
}

}  // namespace quibbet
