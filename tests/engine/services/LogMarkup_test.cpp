// Tests of the log's markup: colour escapes for a terminal, the tags taken out for everything else.
#include "engine/services/LogMarkup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

// Pairs a marked-up text with what it should become in each style: without its tags as plain text,
// or with escape codes for a terminal. The style is chosen from the stream that is written to.
struct Case {
  const char* text;
  const char* plain;
  const char* terminal;
};

TEST(LogMarkup, TagsBecomeEscapesOnATerminalAndGoEverywhereElse) {
  // The reset code ends bold and colour together, so closing a colour inside bold must switch bold
  // on again. In #00ff80 the pairs are 0, 255 and 128. A tag left open is reset at the end, an
  // unknown colour loses its tags, and foreign or unfinished tags stay.
  const Case cases[] = {
      {"{GameLog} => (<color=red>Error</color>) - Save_JSON -> disk full",
       "{GameLog} => (Error) - Save_JSON -> disk full",
       "{GameLog} => (\x1b[31mError\x1b[0m) - Save_JSON -> disk full"},
      {"<b>bold <color=#00ff80>and green</color> still bold</b>", "bold and green still bold",
       "\x1b[1mbold \x1b[38;2;0;255;128mand green\x1b[0m\x1b[1m still bold\x1b[0m"},
      {"<i>a tag left open", "a tag left open", "\x1b[3ma tag left open\x1b[0m"},
      {"<color=mauve>a colour without a name</color>", "a colour without a name", "a colour without a name"},
      {"1 < 2 and <size=4>not ours</size>, <color=red", "1 < 2 and <size=4>not ours</size>, <color=red",
       "1 < 2 and <size=4>not ours</size>, <color=red"},
      {"no markup at all", "no markup at all", "no markup at all"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LogMarkup::Render(c.text, LogMarkup::Style::Plain), c.plain) << c.text;
    EXPECT_EQ(LogMarkup::Render(c.text, LogMarkup::Style::Terminal), c.terminal) << c.text;
  }
}

TEST(LogMarkup, APipeGetsThePlainText) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE* stream = fdopen(ends[1], "w");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(LogMarkup::StyleFor(stream), LogMarkup::Style::Plain);
  // Closes the write end as well, since the stream took it over; the read end is still ours.
  std::fclose(stream);
  close(ends[0]);
}

}  // namespace
}  // namespace engine
