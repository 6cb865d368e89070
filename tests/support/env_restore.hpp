// Saves one environment variable and restores it (or its absence) when the test is done.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace pf::test {

class EnvRestore {
 public:
  explicit EnvRestore(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~EnvRestore() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvRestore(const EnvRestore&) = delete;
  EnvRestore& operator=(const EnvRestore&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

}  // namespace pf::test
