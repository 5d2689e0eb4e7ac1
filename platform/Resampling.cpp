#include "Resampling.h"

#include <algorithm>
#include <vector>

RowResampler::RowResampler(int w, int h) {
  out_.width = w;
  out_.height = h;
  out_.pixels.reset(new std::uint32_t[static_cast<std::size_t>(w) * h]);
}

namespace {

class DropRows : public RowResampler {
 public:
  DropRows(int sourceW, int sourceH, int w, int h)
      : RowResampler(w, h), column_(static_cast<std::size_t>(w)) {
    for (int x = 0; x < w; ++x)
      column_[static_cast<std::size_t>(x)] =
          static_cast<int>(static_cast<long long>(x) * sourceW / w);
    firstRow_.assign(static_cast<std::size_t>(sourceH), -1);
    rowCount_.assign(static_cast<std::size_t>(sourceH), 0);
    for (int y = 0; y < h; ++y) {
      auto source = static_cast<std::size_t>(static_cast<long long>(y) * sourceH / h);
      if (firstRow_[source] < 0) firstRow_[source] = y;
      ++rowCount_[source];
    }
  }

  void AddRow(const std::uint32_t* row) override {
    const auto source = static_cast<std::size_t>(sourceRow_++);
    const int first = firstRow_[source];
    if (first < 0) return;
    std::uint32_t* target = OutRow(first);
    for (int x = 0; x < out_.width; ++x) target[x] = row[column_[static_cast<std::size_t>(x)]];
    for (int repeat = 1; repeat < rowCount_[source]; ++repeat)
      std::copy(target, target + out_.width, OutRow(first + repeat));
  }

 private:
  std::vector<int> column_;    // the stored column of each drawn column
  std::vector<int> firstRow_;  // the first drawn row taken from each stored row, or -1
  std::vector<int> rowCount_;  // how many drawn rows repeat each stored row
  int sourceRow_ = 0;
};

// Lengths are counted in whole units: a stored pixel is w units wide and a drawn one sourceW
// (h and sourceH down the rows), so every overlap is a whole number. Each stored row is added,
// weighted, to the drawn row it lies in (or to each of those it spans); a drawn row, once whole,
// is summed across.
class AreaAverage : public RowResampler {
 public:
  AreaAverage(int sourceW, int sourceH, int w, int h)
      : RowResampler(w, h),
        sourceH_(sourceH),
        sourceW_(static_cast<std::size_t>(sourceW)),
        firstTap_(static_cast<std::size_t>(w) + 1),
        sums_(sourceW_ * 3) {
    for (int x = 0; x < w; ++x) {
      firstTap_[static_cast<std::size_t>(x)] = taps_.size();
      const long long begin = static_cast<long long>(x) * sourceW, end = begin + sourceW;
      for (long long s = begin / w; s * w < end; ++s) {
        const long long overlap = std::min(end, (s + 1) * w) - std::max(begin, s * w);
        taps_.push_back({static_cast<std::size_t>(s), static_cast<float>(overlap) / sourceW});
      }
    }
    firstTap_[static_cast<std::size_t>(w)] = taps_.size();
  }

  void AddRow(const std::uint32_t* row) override {
    // The stored row spans [begin, end) down the drawn rows.
    long long begin = static_cast<long long>(sourceRow_++) * out_.height;
    const long long end = begin + out_.height;
    while (begin < end && drawnRow_ < out_.height) {
      const long long rowEnd = static_cast<long long>(drawnRow_ + 1) * sourceH_;
      const long long share = std::min(end, rowEnd) - begin;
      const float weight = static_cast<float>(share) / sourceH_;
      float* red = sums_.data();
      float* green = red + sourceW_;
      float* blue = green + sourceW_;
      for (std::size_t s = 0; s < sourceW_; ++s) {
        red[s] += weight * static_cast<float>(row[s] >> 16 & 0xFF);
        green[s] += weight * static_cast<float>(row[s] >> 8 & 0xFF);
        blue[s] += weight * static_cast<float>(row[s] & 0xFF);
      }
      begin += share;
      if (begin == rowEnd) FinishRow();
    }
  }

 private:
  void FinishRow() {
    std::uint32_t* target = OutRow(drawnRow_++);
    for (int x = 0; x < out_.width; ++x) {
      float r = 0, g = 0, b = 0;
      for (std::size_t t = firstTap_[static_cast<std::size_t>(x)];
           t < firstTap_[static_cast<std::size_t>(x) + 1]; ++t) {
        const float* sum = &sums_[taps_[t].column];
        r += taps_[t].weight * sum[0];
        g += taps_[t].weight * sum[sourceW_];
        b += taps_[t].weight * sum[2 * sourceW_];
      }
      auto channel = [](float v) { return std::min(static_cast<std::uint32_t>(v + 0.5f), 255u); };
      target[x] = 0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
    }
    std::fill(sums_.begin(), sums_.end(), 0.0f);
  }

  struct Tap {
    std::size_t column;  // the stored column
    float weight;        // the share of the drawn column that it covers
  };
  int sourceH_;
  std::size_t sourceW_;
  std::vector<Tap> taps_;              // each drawn column's stored columns
  std::vector<std::size_t> firstTap_;  // where each drawn column's taps begin
  std::vector<float> sums_;  // the drawn row being made: red, green, blue, per stored column
  int sourceRow_ = 0;
  int drawnRow_ = 0;
};

}  // namespace

std::unique_ptr<RowResampler> MakeRowResampler(Resampling how, int sourceW, int sourceH, int w,
                                               int h) {
  if (how == Resampling::AreaAverage) return std::make_unique<AreaAverage>(sourceW, sourceH, w, h);
  return std::make_unique<DropRows>(sourceW, sourceH, w, h);
}
