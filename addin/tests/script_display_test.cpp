/*
 * Exercises the script display, which reads commands from a Script's steps and writes what the
 * form shows. A shown form prints one snapshot line per visible control, then "ready" when it
 * waits for a command. Commands click, type, press keys, enter, escape or answer message boxes.
 * Refused commands print an error line with the reason. Changes made while handler code runs are
 * printed as update lines at DoEvents. The quoting helpers that encode text in these lines are
 * checked for round trips and bad input.
 */
#include <gtest/gtest.h>

#include "addin/ui/display.h"
#include "common/error.h"
#include "sample_form.h"
#include "ui/script_text.h"
#include "test_support.h"

namespace addin {
namespace {

using testing::SampleForm;
using testing::Script;

using Lines = std::vector<std::string>;

// Focus starts on the first option button. Escape presses cancel, which hides the form, so it
// prints closed and stays loaded.
TEST(ScriptDisplayTest, ASnapshotListsTheShownControlsThenWaits) {
  Script script({"escape"});
  SampleForm form;
  form.ShowModal();
  EXPECT_EQ(script.Output(), (Lines{
                                 "form fmSample \"Sample\"",
                                 "frame frGroup \"Group:\"",
                                 "option optKind(0) \"&Alpha\" off focus",
                                 "option optKind(1) \"&Beta\" off",
                                 "text txtName \"design time\"",
                                 "label lblStatus \"\"",
                                 "button cmdOk \"&OK\"",
                                 "button cmdQuit \"Save && &Quit\"",
                                 "button cmdCancel \"&Cancel\"",
                                 "ready",
                                 "closed fmSample",
                             }));
  EXPECT_EQ(form.log, (Lines{"cancel"}));
  EXPECT_TRUE(form.Loaded());
}

// The first type takes a quoted string with escapes. The second takes the rest of the line,
// trailing spaces included. Clicking optKind(1) takes the focus from txtName, so "lost focus" is
// logged before "beta 1". Key q presses quit. Each bad line prints an error and the script goes
// on. Ok with no box waiting is refused.
TEST(ScriptDisplayTest, CommandsActOnTheFormAndRefusalsSayWhy) {
  Script script({
      "# comments and blank lines are skipped",
      "",
      "type txtName \"  a \\\"quoted\\\" text\\t \"",
      "type txtName rest of the line  ",
      "click optKind(1)",
      "key q",
      "frobnicate",
      "click cmdMissing",
      "click lblStatus",
      "type txtName \"unterminated",
      "key",
      "ok",
      "escape",
  });
  SampleForm form;
  form.Load();
  form.ok->Enabled(false);
  form.ShowModal();
  EXPECT_EQ(form.name->Text(), u"rest of the line  ");
  EXPECT_EQ(form.log, (Lines{"lost focus", "beta 1", "quit", "cancel"}));
  EXPECT_EQ(script.Lines("error"),
            (Lines{"error \"unknown command frobnicate\"",
                   "error \"no control cmdMissing on fmSample\"",
                   "error \"lblStatus cannot be clicked\"",
                   "error \"the text is not well quoted\"",
                   "error \"key takes one letter\"",
                   "error \"no message box is waiting\""}));
  EXPECT_EQ(script.Lines("text txtName").front(), "text txtName \"design time\"");
  EXPECT_EQ(script.Lines("text txtName")[1], "text txtName \"  a \\\"quoted\\\" text\\t \" focus");
  EXPECT_EQ(script.Lines("button cmdOk").front(), "button cmdOk \"&OK\" disabled");
}

// Enter presses the default button and escape the cancel button.
TEST(ScriptDisplayTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
  Script script({"enter", "escape"});
  SampleForm form;
  form.ShowModal();
  EXPECT_EQ(form.log, (Lines{"ok", "cancel"}));
}

// Running out of input unloads the form, which Escape's hide does not.
TEST(ScriptDisplayTest, TheEndOfTheInputClosesTheForm) {
  Script script({"click optKind(0)"});
  SampleForm form;
  form.ShowModal();
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(script.Output().back(), "closed fmSample");
}

// A line break and quotes are escaped in the message text, and the icon follows. Clicking while a
// box waits is refused and the box is shown again. A box with only text gets the default title and
// no icon.
TEST(ScriptDisplayTest, AMessageBoxWaitsForOk) {
  Script script({"click cmdOk", "ok"});
  ui::MessageBox(u"Line one\nline \"two\"", ui::MessageIcon::Critical, u"Title");
  ui::MessageBox(u"plain");
  EXPECT_EQ(script.Output(), (Lines{
                                 "message \"Title\" \"Line one\\nline \\\"two\\\"\" critical",
                                 "ready",
                                 "error \"a message box is waiting: send ok\"",
                                 "message \"Title\" \"Line one\\nline \\\"two\\\"\" critical",
                                 "ready",
                                 "message \"Duzadediv6\" \"plain\"",
                                 "ready",
                             }));
}

// Updates come out in the order of the changes. The focus moving from alpha to OK is reported
// first, a hidden frame is reported as "update hidden", and an unchanged caption produces nothing.
TEST(ScriptDisplayTest, ChangesWhileCodeRunsAreReportedInOrderAtDoEvents) {
  Script script({"click cmdOk", "escape"});
  SampleForm form;
  form.Load();
  form.ok->OnClick([&] {
    form.status->Caption(u"");  // no change: not reported
    form.status->Caption(u"first");
    form.status->Caption(u"second");
    form.quit->Enabled(false);
    form.group->Visible(false);
    ui::DoEvents();
    form.status->Caption(u"never shown: the snapshot follows");
  });
  form.ShowModal();
  EXPECT_EQ(script.Lines("update"), (Lines{
                                         "update option optKind(0) \"&Alpha\" off",
                                         "update button cmdOk \"&OK\" focus",
                                         "update label lblStatus \"first\"",
                                         "update label lblStatus \"second\"",
                                         "update button cmdQuit \"Save && &Quit\" disabled",
                                         "update hidden frGroup",
                                     }));
}

// The handler's error is shown as a critical box titled with its source. The form keeps running,
// so escape still reaches cancel.
TEST(ScriptDisplayTest, AnErrorOfAHandlerIsShownAndTheFormGoesOn) {
  Script script({"click cmdOk", "ok", "escape"});
  SampleForm form;
  form.Load();
  form.ok->OnClick([] { common::raiseVb(common::vb::kPathNotFound, u"Duzadediv6"); });
  form.ShowModal();
  EXPECT_EQ(script.Lines("message"),
            (Lines{"message \"Duzadediv6\" \"Run-time error '76':\\n\\nPath not found\" critical"}));
  EXPECT_EQ(form.log, (Lines{"cancel"}));
}

// Control characters and non-ASCII text must survive Quote and Unquote. Unquote consumes the whole
// quoted text. It rejects an unterminated string, escapes it does not accept and unquoted text.
// TextArgument also refuses text after the closing quote.
TEST(ScriptTextTest, QuotingRoundTrips) {
  for (const std::u16string text : {u"", u"plain", u"a\"b\\c", u"tab\tcr\rlf\n", u"\x01\x7f",
                                    u"Gr\u00f6\u00dfe \u20ac"}) {
    const auto quoted = ui::Quote(text);
    std::string_view input = quoted;
    EXPECT_EQ(ui::Unquote(input), text) << quoted;
    EXPECT_TRUE(input.empty());
  }
  for (const char* bad : {"\"open", "\"bad \\q escape\"", "\"\\x4\"", "no quote"}) {
    std::string_view input = bad;
    EXPECT_FALSE(ui::Unquote(input)) << bad;
  }
  EXPECT_FALSE(ui::TextArgument("\"quoted\" trailing"));
}

}  // namespace
}  // namespace addin
