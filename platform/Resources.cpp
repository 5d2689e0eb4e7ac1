#include "Resources.h"

#include <QResource>

#include "Exceptions.h"

ResourceData FindResourceData(const std::string& name) {
  QResource resource(QString::fromStdString(":/" + name));
  // Resources are stored uncompressed, so the data can be used in place.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
    throw EReadError("Resource \"" + name + "\" not found");
  return {resource.data(), static_cast<std::size_t>(resource.size())};
}
