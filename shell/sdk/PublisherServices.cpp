/*
 * Finds the publisher services through a seam held by the current world, so both static calls act
 * on whichever world is current at that moment.
 */
#include "shell/sdk/PublisherServices.h"

#include "engine/core/world/World.h"
#include "shell/sdk/NullPublisherServices.h"

namespace shell {

PublisherServices& PublisherSeam::Current() { return engine::World::Current().Get<PublisherSeam>().Services(); }

void PublisherSeam::Install(std::shared_ptr<PublisherServices> services) {
  engine::World::Current().Get<PublisherSeam>().Set(std::move(services));
}

PublisherServices& PublisherSeam::Services() {
  // Made on first use, so after Set(nullptr) the next call builds a fresh null implementation.
  if (!services_) services_ = std::make_shared<NullPublisherServices>();
  return *services_;
}

void PublisherSeam::Set(std::shared_ptr<PublisherServices> services) { services_ = std::move(services); }

}  // namespace shell
