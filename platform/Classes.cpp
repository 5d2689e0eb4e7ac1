/*
 * Keeps an owner tree: a component registers with its owner when made, and when destroyed deletes
 * everything it owns before unregistering, which calls ComponentFreed.
 */
#include "Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  FreeComponents();
  if (owner_) owner_->Remove(this);
}

void TComponent::FreeComponents() {
  while (!owned_.empty()) delete owned_.back();  // each removes itself from owned_
}

void TComponent::Remove(TComponent* c) {
  auto it = std::find(owned_.rbegin(), owned_.rend(), c);
  if (it == owned_.rend()) return;
  owned_.erase(std::next(it).base());
  ComponentFreed(c);
}
