#include "WorkerThread.h"

#include <pthread.h>

#include <memory>
#include <mutex>
#include <new>

namespace {

// The work of these threads is shallow; the system's default of 8 MiB a thread would take room
// in the address space for every picture being decoded at once.
constexpr std::size_t kStackBytes = 1u << 20;

std::mutex& HookLock() {
  static std::mutex lock;
  return lock;
}

ThreadCreationHook& Hook() {
  static ThreadCreationHook hook;
  return hook;
}

void* RunWork(void* work) {
  std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
  (*owned)();
  return nullptr;
}

}  // namespace

void SetThreadCreationHook(ThreadCreationHook hook) {
  std::lock_guard<std::mutex> guard(HookLock());
  Hook() = std::move(hook);
}

bool StartWorkerThread(std::function<void()> work) {
  {
    std::lock_guard<std::mutex> guard(HookLock());
    if (Hook() && !Hook()()) return false;
  }
  auto* owned = new (std::nothrow) std::function<void()>(std::move(work));
  if (!owned) return false;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackBytes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  // EAGAIN at the per-user process limit, or when there is no room for the stack.
  const int error = pthread_create(&thread, &attributes, RunWork, owned);
  pthread_attr_destroy(&attributes);
  if (error != 0) delete owned;
  return error == 0;
}
