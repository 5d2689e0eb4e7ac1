// xprobe pixel / shot: read back what a window shows.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "client_windows.h"
#include "commands.h"
#include "probe_error.h"
#include "window_image.h"

namespace xprobe {

int run_pixel(CommandArgs& args) {
  const char* usage = "xprobe pixel WID X Y [X Y ...]";
  const auto& words = args.rest();
  if (words.size() < 3 || words.size() % 2 == 0) throw UsageError(std::string("usage: ") + usage);
  args.expect_count(words.size(), usage);
  std::vector<std::pair<int, int>> points;
  for (size_t i = 1; i < words.size(); i += 2) {
    points.emplace_back(parse_int(words[i], "X"), parse_int(words[i + 1], "Y"));
  }
  XDisplay x;
  Window w = resolve_client(x, parse_window_id(words[0]));
  // One read of the points' bounding box: all of them from the same moment.
  int left = points[0].first, top = points[0].second, right = left, bottom = top;
  for (auto [px, py] : points) {
    left = std::min(left, px);
    top = std::min(top, py);
    right = std::max(right, px);
    bottom = std::max(bottom, py);
  }
  RgbImage image = read_window_area(x, w, left, top, right - left + 1, bottom - top + 1);
  for (auto [px, py] : points) printf("%06x\n", image.at(px - left, py - top));
  return 0;
}

int run_shot(CommandArgs& args) {
  args.expect_count(2, "xprobe shot WID FILE.ppm");
  const std::string& path = args.rest()[1];
  XDisplay x;
  Window w = resolve_client(x, parse_window_id(args.rest()[0]));
  unsigned long mark = x.errors();
  ClientGeometry g = read_client_geometry(x, w);
  if (x.failed_since(mark)) throw ProbeError("no such window: " + args.rest()[0]);
  RgbImage image = read_window_area(x, w, 0, 0, g.width, g.height);

  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "wb"), fclose);
  if (!file) throw ProbeError("cannot write " + path);
  fprintf(file.get(), "P6\n%d %d\n255\n", image.width, image.height);
  std::vector<unsigned char> bytes;
  bytes.reserve(image.pixels.size() * 3);
  for (uint32_t rgb : image.pixels) {
    bytes.push_back(static_cast<unsigned char>(rgb >> 16));
    bytes.push_back(static_cast<unsigned char>(rgb >> 8));
    bytes.push_back(static_cast<unsigned char>(rgb));
  }
  if (fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      fflush(file.get()) != 0) {
    throw ProbeError("cannot write " + path);
  }
  return 0;
}

}  // namespace xprobe
