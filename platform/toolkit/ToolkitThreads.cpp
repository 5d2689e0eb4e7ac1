#include "toolkit/ToolkitThreads.h"

#include <QAccessible>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <memory>

namespace {

// Enough to scale a picture in parts; each is a thread of the user's process limit for good.
constexpr int kMostPictureThreads = 2;

}  // namespace

void MakeToolkitThreads() {
  // The bridge to the desktop's accessibility is made on first use, with a thread that connects
  // to the session bus; asked now, it is made now.
  QAccessible::isActive();

  // The toolkit scales and converts large pictures in parts on its shared threads, and waits
  // for the parts; a thread it could not make would leave a part undone and the wait endless.
  // So all of them are made now, and never end for idleness.
  QThreadPool* pool = QThreadPool::globalInstance();
  const int count = std::clamp(QThread::idealThreadCount(), 1, kMostPictureThreads);
  pool->setMaxThreadCount(count);
  pool->setExpiryTimeout(-1);
  struct Gate {
    QSemaphore running, open;
  };
  auto gate = std::make_shared<Gate>();  // the last thread to leave it frees it
  for (int i = 0; i < count; ++i)
    pool->start([gate] {
      gate->running.release();
      gate->open.acquire();  // holds this thread until every one is running
    });
  gate->running.acquire(count);
  gate->open.release(count);
}
