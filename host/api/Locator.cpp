#include "Locator.h"

#include <utility>

namespace dvn::api {
namespace {

// Used until a program installs its locator: no host can be found or started.
class NoHostLocator : public Locator {
 public:
  ApplicationPtr Attach() override { return nullptr; }
  ApplicationPtr Create() override { return nullptr; }
};

std::shared_ptr<Locator>& installed() {
  static std::shared_ptr<Locator> locator = std::make_shared<NoHostLocator>();
  return locator;
}

}  // namespace

Locator& CurrentLocator() {
  return *installed();
}

void SetLocator(std::shared_ptr<Locator> locator) {
  installed() = std::move(locator);
}

}  // namespace dvn::api
