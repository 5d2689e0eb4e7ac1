#include "AddressSpace.h"

#include <malloc.h>
#include <sys/mman.h>

namespace {

// Mapped without access and without reserving swap: it counts against the limit on the address
// space, and nothing else.
void* MapRoom(std::size_t bytes) {
  void* room = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return room == MAP_FAILED ? nullptr : room;
}

// The room set aside, on the program's thread only.
void* setAside = nullptr;
std::size_t setAsideBytes = 0;

}  // namespace

void UseOneMemoryArena() {
  mallopt(M_ARENA_MAX, 1);
}

bool RoomInAddressSpace(std::size_t bytes) {
  void* room = MapRoom(bytes);
  if (!room) return false;
  munmap(room, bytes);
  return true;
}

bool SetRoomAside(std::size_t bytes) {
  if (setAside) munmap(setAside, setAsideBytes);
  setAside = MapRoom(bytes);
  setAsideBytes = setAside ? bytes : 0;
  return setAside != nullptr;
}

RoomSetAsideInUse::RoomSetAsideInUse() : released_(setAsideBytes) {
  if (setAside) munmap(setAside, setAsideBytes);
  setAside = nullptr;
  setAsideBytes = 0;
}

RoomSetAsideInUse::~RoomSetAsideInUse() {
  if (released_ && !setAside) SetRoomAside(released_);
}
