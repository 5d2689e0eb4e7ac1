#include "WorkerThread.h"

#include <mutex>
#include <system_error>
#include <thread>

namespace {

std::mutex& HookLock() {
  static std::mutex lock;
  return lock;
}

ThreadCreationHook& Hook() {
  static ThreadCreationHook hook;
  return hook;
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
  try {
    std::thread(std::move(work)).detach();
    return true;
  } catch (const std::system_error&) {
    return false;  // EAGAIN: no thread to be had
  } catch (const std::bad_alloc&) {
    return false;
  }
}
