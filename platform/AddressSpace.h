// Room in the program's address space, which the user may bound (ulimit -v). Where memory runs
// out, the toolkit does not always fail cleanly: an image it cannot allocate is drawn on as if it
// were there. So the program makes sure of room before it shows its windows, and keeps room set
// aside for the error box that tells of memory running out.
#pragma once

#include <cstddef>

// The room the toolkit needs to start (about 40 MiB, most of it its threads' stacks), the room
// the windows need to be shown and drawn (about 2 MiB), and the room set aside for the error box
// (under 1 MiB), each with room to spare.
constexpr std::size_t kRoomToStartToolkit = 64u << 20;
constexpr std::size_t kRoomToShowWindows = 16u << 20;
constexpr std::size_t kRoomForErrorBox = 8u << 20;
// What the program says when it lacks that room.
constexpr char kNotEnoughMemory[] =
    "not enough memory to show the windows; the limit on memory (ulimit -v) is too low";

// Lets every thread allocate from one memory arena. Each thread's own arena would take 64 MiB
// of the address space at a moment no one chooses, room the windows may then lack. Called
// before any thread is made.
void UseOneMemoryArena();

// Whether `bytes` more of the address space can be had now.
bool RoomInAddressSpace(std::size_t bytes);

// Sets `bytes` of the address space aside, taking none of the machine's memory; false when
// there is not that much room.
bool SetRoomAside(std::size_t bytes);

// While one of these lives, the room set aside is free for use; afterwards it is set aside again
// as far as there is room. Made around an error box, so that a box shown because memory ran out
// has memory to be built with.
class RoomSetAsideInUse {
 public:
  RoomSetAsideInUse();
  ~RoomSetAsideInUse();
  RoomSetAsideInUse(const RoomSetAsideInUse&) = delete;
  RoomSetAsideInUse& operator=(const RoomSetAsideInUse&) = delete;

 private:
  std::size_t released_;
};
