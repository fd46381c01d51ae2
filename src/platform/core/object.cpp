/*
 * Numbers objects from an atomic counter and empties the shared handle on destruction, which is
 * what Refs check.
 */
#include "platform/core/object.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<int> gNextInstanceId{1};
}

Object::Object()
    : instanceId_(gNextInstanceId.fetch_add(1)), handle_(std::make_shared<ObjectHandle>()) {
  handle_->object = this;
}

Object::~Object() {
  handle_->object = nullptr;
}

}  // namespace platform
