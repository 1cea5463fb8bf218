/*
 * Reads and changes settings directly in a SaveFile's records, bypassing its Save, which would
 * write the disk on every change. The setters only raise changed_, and Save writes once for all of
 * them.
 */
#include "engine/storage/preferences.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/storage/save_file.h"

namespace engine {
namespace {

template <class T>
T NumberOr(const nlohmann::json& records, std::string_view key, T fallback) {
  const auto value = records.find(key);
  // An int must be stored as a JSON integer, so 3.0 yields the fallback; a float accepts 3 as
  // well.
  if (value == records.end() || !(std::integral<T> ? value->is_number_integer() : value->is_number())) {
    return fallback;
  }
  // A double holds every 32-bit int exactly, so the range can be checked before the cast, which
  // would be undefined outside it. For an int, 3000000000 gives the fallback. NaN fails both
  // comparisons and does too.
  const auto number = value->get<double>();
  const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
  return fits ? static_cast<T>(number) : fallback;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : store_(std::make_unique<SaveFile>(std::move(file))) {}
// Defined here because the header only declares SaveFile, and unique_ptr needs the full type to
// delete it.
Preferences::~Preferences() = default;

bool Preferences::Has(std::string_view key) const {
  return store_->records_.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return NumberOr(store_->records_, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return NumberOr(store_->records_, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto value = store_->records_.find(key);
  return value != store_->records_.end() && value->is_string() ? value->get<std::string>()
                                                               : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  store_->records_[key] = value;
  changed_ = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
  store_->records_[key] = value;
  changed_ = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  store_->records_[key] = value;
  changed_ = true;
}

void Preferences::Save() {
  if (!changed_) {
    return;
  }
  try {
    store_->Write();
    // Reached only when the write succeeded; after a failure the flag stays up and the next Save
    // tries again.
    changed_ = false;
  } catch (const StorageError& error) {
    LogError("The preferences were not saved: {}", error.what());
  }
}

}  // namespace engine
