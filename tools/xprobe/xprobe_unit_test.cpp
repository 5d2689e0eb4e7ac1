// The parts of xprobe that need no X server: argument reading, pixel formats, covered area,
// /proc parsing, telling when a process went idle.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "command_args.h"
#include "idle_watch.h"
#include "painted_area.h"
#include "pixel_format.h"
#include "probe_error.h"
#include "proc_stats.h"
#include "x_display.h"

namespace xprobe {
namespace {

TEST(PixelFormatTest, ReadsEachChannelThroughItsMask) {
  struct Case {
    const char* name;
    unsigned long red, green, blue;
    unsigned long pixel;
    uint32_t rgb;
  };
  const Case cases[] = {
      {"rgb888", 0xff0000, 0x00ff00, 0x0000ff, 0x123456, 0x123456},
      {"bgr888", 0x0000ff, 0x00ff00, 0xff0000, 0x123456, 0x563412},
      {"rgb565 white", 0xf800, 0x07e0, 0x001f, 0xffff, 0xffffff},
      {"rgb565 pure green", 0xf800, 0x07e0, 0x001f, 0x07e0, 0x00ff00},
      {"rgb565 half red", 0xf800, 0x07e0, 0x001f, 0x7800, 0x7b0000},  // 15 of 31
      {"argb ignores alpha", 0xff0000, 0x00ff00, 0x0000ff, 0xff000000, 0x000000},
      {"rgb30", 0x3ff00000, 0x000ffc00, 0x000003ff, 0x3ff003ff, 0xff00ff},
  };
  for (const auto& c : cases) {
    PixelFormat format(c.red, c.green, c.blue);
    EXPECT_EQ(format.rgb(c.pixel), c.rgb) << c.name;
  }
}

XRectangle rect(int x, int y, int w, int h) {
  return {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(w),
          static_cast<unsigned short>(h)};
}

TEST(PaintedAreaTest, CoveredOnlyWhenEveryPixelWasDamaged) {
  struct Case {
    const char* name;
    std::vector<XRectangle> damage;
    bool covered;
  };
  // The window sits at 100,50 (root coordinates), 800x480.
  const Case cases[] = {
      {"one full rectangle", {rect(100, 50, 800, 480)}, true},
      {"bands", {rect(100, 50, 800, 240), rect(100, 290, 800, 240)}, true},
      {"overlapping bands", {rect(100, 50, 800, 300), rect(100, 200, 800, 330)}, true},
      {"border included", {rect(99, 49, 802, 482)}, true},
      {"one row missing", {rect(100, 50, 800, 240), rect(100, 291, 800, 239)}, false},
      {"one column missing", {rect(100, 50, 799, 480)}, false},
      {"same size, wrong place", {rect(0, 0, 800, 480)}, false},
      {"nothing", {}, false},
  };
  for (const auto& c : cases) {
    PaintedArea area;
    area.set_window(rect(100, 50, 800, 480));
    for (const auto& d : c.damage) area.add(d);
    EXPECT_EQ(area.covers_window(), c.covered) << c.name;
  }
}

TEST(PaintedAreaTest, IgnoresDamageOutsideTheWindow) {
  PaintedArea area;
  area.set_window(rect(100, 50, 800, 480));
  EXPECT_FALSE(area.add(rect(0, 0, 100, 50)));         // touches the corner only
  EXPECT_FALSE(area.add(rect(900, 50, 10, 480)));      // right of it
  EXPECT_FALSE(area.touches(rect(100, 530, 800, 1)));  // just below
  EXPECT_TRUE(area.touches(rect(0, 0, 101, 51)));      // one pixel inside
  EXPECT_TRUE(area.add(rect(0, 0, 1000, 1000)));
  EXPECT_TRUE(area.covers_window());
}

TEST(PaintedAreaTest, NeverCoveredBeforeTheWindowIsKnown) {
  PaintedArea area;
  area.add(rect(0, 0, 100, 100));
  EXPECT_FALSE(area.covers_window());
}

TEST(VmHwmTest, ReadsThePeakFromProcStatusText) {
  struct Case {
    const char* name;
    std::string text;
    long kb;
  };
  const Case cases[] = {
      {"usual", "Name:\tstart\nVmPeak:\t  300 kB\nVmHWM:\t   51234 kB\nVmRSS:\t 50000 kB\n", 51234},
      {"first line", "VmHWM:\t7 kB\n", 7},
      {"missing", "Name:\tkthreadd\nState:\tS\n", -1},
      {"no unit", "VmHWM:\t51234\n", -1},
      {"not a number", "VmHWM:\tlots kB\n", -1},
      {"prefix of another key", "VmHWMx:\t5 kB\nVmHWM:\t6 kB\n", 6},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_vm_hwm_kb(c.text), c.kb) << c.name;
}

TEST(VmHwmTest, ReadsOurOwnProcess) {
  EXPECT_GT(read_peak_rss_kb(getpid()), 0);
  EXPECT_EQ(read_peak_rss_kb(-1), -1);
}

TEST(CpuTicksTest, ReadsUserPlusSystemTimeFromProcStatText) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<long long> ticks;
  };
  // Fields after the name: state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt
  // utime stime cutime cstime ...
  const Case cases[] = {
      {"usual", "4242 (quillet) S 1 4242 4242 0 -1 4194304 900 0 3 0 57 12 0 0 20 0 3\n", 69},
      {"blanks and parentheses in the name", "77 (a (b) c) R 1 77 77 0 -1 0 0 0 0 0 5 6 0 0", 11},
      {"children's time left out", "9 (x) S 1 9 9 0 -1 0 0 0 0 0 1 2 300 400 20", 3},
      {"cut short before stime", "9 (x) S 1 9 9 0 -1 0 0 0 0 0 1", std::nullopt},
      {"no name", "9 x S 1 9 9 0 -1 0 0 0 0 0 1 2", std::nullopt},
      {"not numbers", "9 (x) S 1 9 9 0 -1 0 0 0 0 0 a b", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_stat_cpu_ticks(c.text), c.ticks) << c.name;
}

TEST(CpuTicksTest, ReadsOurOwnProcess) {
  EXPECT_TRUE(read_cpu_ticks(getpid()).has_value());
  EXPECT_FALSE(read_cpu_ticks(-1).has_value());
}

TEST(IdleWatchTest, IdleAtTheLastGrowthOnceQuietLongEnough) {
  struct Sample {
    double t_ms;
    long long ticks;
  };
  struct Case {
    const char* name;
    std::vector<Sample> samples;  // after the first sample, (0 ms, 10 ticks)
    std::optional<double> idle_ms;
  };
  const Case cases[] = {
      {"no growth at all", {{50, 10}, {100, 10}}, 0.0},
      {"not quiet for long enough yet", {{50, 10}, {99, 10}}, std::nullopt},
      {"grows, then quiet", {{20, 11}, {40, 13}, {60, 13}, {140, 13}}, 40.0},
      {"quiet 100 ms after the last growth", {{40, 13}, {139, 13}, {140, 13}}, 40.0},
      {"grew again before the quiet wait ended", {{40, 13}, {130, 14}, {200, 14}}, std::nullopt},
      {"short pauses do not count", {{10, 11}, {90, 11}, {95, 12}, {195, 12}}, 95.0},
  };
  for (const auto& c : cases) {
    IdleWatch watch(0, 10);
    for (const auto& s : c.samples) watch.sample(s.t_ms, s.ticks);
    EXPECT_EQ(watch.idle_time(), c.idle_ms) << c.name;
  }
}

TEST(IdleWatchTest, IdleNeverBeforeTheLastSignOfWork) {
  IdleWatch watch(0, 10, 100);
  watch.sample(20, 11);    // the CPU time grew by 20 ms
  watch.saw_activity(35);  // a drawing within the same clock tick, so no growth shows for it
  watch.sample(130, 11);
  EXPECT_EQ(watch.idle_time(), std::nullopt) << "quiet for 95 ms only, counted from the drawing";
  watch.sample(135, 11);
  EXPECT_EQ(watch.idle_time(), 35.0);
  watch.saw_activity(10);  // older than what is known: changes nothing
  EXPECT_EQ(watch.idle_time(), 35.0);
  EXPECT_DOUBLE_EQ(watch.next_decision_ms(), 135);
}

TEST(IdleWatchTest, NextDecisionFollowsTheLastGrowth) {
  IdleWatch watch(0, 10, 100);
  EXPECT_DOUBLE_EQ(watch.next_decision_ms(), 100);
  watch.sample(30, 12);
  EXPECT_DOUBLE_EQ(watch.next_decision_ms(), 130);
  watch.sample(60, 12);
  EXPECT_DOUBLE_EQ(watch.next_decision_ms(), 130);
}

TEST(CommandArgsTest, TakesAGroupOfValues) {
  CommandArgs args({"42", "--region", "200", "88", "585", "377", "10", "20"});
  EXPECT_EQ(args.take_values("--region", 4), (std::vector<std::string>{"200", "88", "585", "377"}));
  EXPECT_TRUE(args.take_values("--region", 4).empty());
  EXPECT_EQ(args.rest(), (std::vector<std::string>{"42", "10", "20"}));

  CommandArgs short_of_values({"42", "--region", "200", "88", "585"});
  EXPECT_THROW(short_of_values.take_values("--region", 4), UsageError);
}

TEST(CommandArgsTest, CommandAfterDashesKeepsItsOwnOptions) {
  CommandArgs args({"--timeout", "3", "--", "yad", "--timeout", "9", "--text-info"});
  EXPECT_EQ(args.take_command(),
            (std::vector<std::string>{"yad", "--timeout", "9", "--text-info"}));
  EXPECT_DOUBLE_EQ(args.take_seconds("--timeout", 10), 3.0);
  EXPECT_TRUE(args.rest().empty());
}

TEST(CommandArgsTest, OptionsAndFlagsAnywhereAmongPositionals) {
  CommandArgs args({"42", "--double", "10", "--button", "3", "20"});
  EXPECT_TRUE(args.take_flag("--double"));
  EXPECT_FALSE(args.take_flag("--double"));
  EXPECT_EQ(args.take_option("--button", "1"), "3");
  EXPECT_EQ(args.take_option("--button", "1"), "1");
  EXPECT_EQ(args.rest(), (std::vector<std::string>{"42", "10", "20"}));
  EXPECT_NO_THROW(args.expect_count(3, "usage"));
  EXPECT_THROW(args.expect_count(2, "usage"), UsageError);
}

TEST(CommandArgsTest, RejectsBadInput) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"option without value", {"--class"}},
      {"unknown option", {"--colour", "red"}},
      {"zero timeout", {"--timeout", "0"}},
      {"negative timeout", {"--timeout", "-1"}},
      {"timeout not a number", {"--timeout", "soon"}},
  };
  for (const auto& c : cases) {
    CommandArgs args(c.words);
    EXPECT_THROW(
        {
          args.take_seconds("--timeout", 10);
          args.take_option("--class");
          args.expect_count(0, "usage");
        },
        UsageError)
        << c.name;
  }
}

TEST(CommandArgsTest, NegativeNumbersArePositionalsNotOptions) {
  CommandArgs args({"7", "-5", "12"});
  EXPECT_NO_THROW(args.expect_count(3, "usage"));
  EXPECT_EQ(parse_int("-5", "X"), -5);
}

TEST(ParseTest, NumbersAndWindowIds) {
  EXPECT_EQ(parse_window_id("6291462"), 6291462u);
  EXPECT_EQ(parse_window_id("0x600006"), 0x600006u);
  EXPECT_EQ(parse_window_id("010"), 10u);  // decimal, not octal
  for (const char* bad : {"", "0", "12abc", "0xZZ", "0x", "-3", "+3", " 3"}) {
    EXPECT_THROW(parse_window_id(bad), UsageError) << bad;
  }
  EXPECT_DOUBLE_EQ(parse_number("2.5", "S"), 2.5);
  for (const char* bad : {"", "1e999", "nan", "2 s"}) {
    EXPECT_THROW(parse_number(bad, "S"), UsageError) << bad;
  }
  for (const char* bad : {"1.5", "999999", "x"})
    EXPECT_THROW(parse_int(bad, "X"), UsageError) << bad;
  EXPECT_EQ(format_seconds(2.5), "2.5 s");
}

}  // namespace
}  // namespace xprobe
