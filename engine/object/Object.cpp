// The base of scene things: ids, the lifetime token handles share, and deferred destroy.
#include "engine/object/Object.h"

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

thread_local std::uint64_t livesEnded = 0;

}  // namespace

std::uint64_t Object::LivesEnded() {
  return livesEnded;
}

Object::Object(World* world, std::string objectName)
    : name(std::move(objectName)), world_(world), id_(world ? world->NextObjectId() : 0) {}

Object::~Object() {
  // Covers objects freed without an earlier MarkDestroyed; the flag keeps one death from being
  // counted twice.
  if (!destroyed_) MarkDestroyed();
}

const std::shared_ptr<ObjectLife>& Object::Life() const {
  // Made on first request. A token first asked for after destruction starts out null, so handles
  // built from it read null at once.
  if (!life_)
    life_ = std::make_shared<ObjectLife>(ObjectLife{destroyed_ ? nullptr : const_cast<Object*>(this)});
  return life_;
}

void Object::Destroy(Object* object) {
  if (!object || object->destroyed_ || !object->world_) return;
  object->world_->QueueDestroy(*object);
}

void Object::MarkDestroyed() {
  destroyed_ = true;
  if (life_) {
    life_->object = nullptr;
    // Objects without a token go uncounted, since no handle refers to them.
    ++livesEnded;
  }
  // Without a world, Destroy queued nothing, so there is nothing to withdraw.
  if (!world_) return;
  world_->scheduler().CancelOwned(*this);
  if (destroyQueued_) world_->ForgetQueuedDestroy(*this);
}

}  // namespace engine
