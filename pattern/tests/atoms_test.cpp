// The frame protocol and the simple atoms: literal, dot, line anchors, sequence.
#include "atom_helpers.h"

namespace duvidiv {
namespace {

using namespace testing;

// FrameAt(2, 2, 3) asks for a match at position 2 of "xab" with a two-character window. Positions
// count from 1, so the window holds exactly "ab".
TEST(Literal, MatchesInsideTheWindowOnlyAndExactly) {
  auto ab = Lit(u"ab", 7);
  rxFrame f = FrameAt(2, 2, 3);
  EXPECT_TRUE(ab->Match(f, u"xab"));
  EXPECT_EQ(f.RxLength, 2);
  EXPECT_EQ(f.RxCount, 1);
  EXPECT_EQ(f.RxID, 7);
  // A window of 1 is shorter than the literal, so the match fails even though "ab" follows in the
  // subject, and the length stays 0.
  f = FrameAt(2, 1, 3);
  EXPECT_FALSE(ab->Match(f, u"xab"));
  EXPECT_EQ(f.RxLength, 0);
  ab->CompareMethod(1);  // has no effect: always case-sensitive
  EXPECT_EQ(MatchAt(*ab, u"AB").RxCount, -1);
  EXPECT_EQ(MatchAt(*ab, u"a", 1).RxCount, -1);  // runs past the end
}

TEST(Literal, RefusesEmptyTextAndChildren) {
  auto lit = Lit(u"keep");
  // The refused setter leaves the earlier text in place, as the next check shows.
  EXPECT_EQ(ErrorOf([&] { lit->Literal(u""); }), u"rxLiteral: rxLiteral cannot accept empty strings");
  EXPECT_EQ(lit->Literal(), u"keep");
  EXPECT_EQ(ErrorOf([&] { lit->Add(Lit(u"x")); }), u"rxLiteral: rxLiteral is not an Atom container");
  EXPECT_EQ(ErrorOf([&] { rxDot().Add(nullptr); }), u"rxDot: rxDot is not an Atom container");
  EXPECT_EQ(ErrorOf([&] { rxCharSet().Add(nullptr); }), u"rxCharSet: rxCharset is not an Atom container");
  EXPECT_EQ(ErrorOf([&] { rxLineStart().Add(nullptr); }),
            u"rxLineStart: rxLineStart is not an Atom container");
  EXPECT_EQ(ErrorOf([&] { rxLineEnd().Add(nullptr); }), u"rxLineEnd: rxLineEnd is not an Atom container");
}

TEST(Dot, NeverMatchesTheNewlineOrEitherOfItsCharacters) {
  rxDot dot;
  // In "a\r\nb\nc" the dot refuses the CR at position 2 and the LF at position 3 because they form
  // the CR LF newline. The lone LF at position 5 is not a whole newline, so the dot matches it.
  dot.Newline(u"\r\n");
  const std::u16string s = u"a\r\nb\nc";
  struct Case {
    std::int32_t pos;
    bool matches;
  } cases[] = {{1, true}, {2, false}, {3, false}, {4, true}, {5, true}, {6, true}};
  for (const auto& c : cases) EXPECT_EQ(MatchAt(dot, s, c.pos).RxCount == 1, c.matches) << c.pos;
  // A zero-character window leaves no room for the dot, even on a character it would match.
  rxFrame f = FrameAt(1, 0, 6);
  EXPECT_FALSE(dot.Match(f, s));

  dot.Newline(u"\n");  // a one-character newline leaves a lone CR to the dot
  // The CR at position 2 is no longer part of a newline and matches as one character.
  EXPECT_EQ(MatchAt(dot, s, 2).RxLength, 1);
  rxDot unset;
  EXPECT_EQ(MatchAt(unset, u"abc").RxCount, -1) << "a dot without newline matches nothing";
}

// In "ab\r\ncd\r\n", position 5 follows the first CR LF. Position 3 is its CR and position 4 its
// LF, so neither follows a complete newline.
TEST(LineStart, MatchesAtTheStartAndAfterANewline) {
  rxLineStart bol;
  const std::u16string s = u"ab\r\ncd\r\n";
  EXPECT_EQ(MatchAt(bol, s, 1).RxID, 94);
  EXPECT_EQ(MatchAt(bol, s, 5).RxLength, 0);
  EXPECT_EQ(MatchAt(bol, s, 4).RxCount, -1);  // between CR and LF
  EXPECT_EQ(MatchAt(bol, s, 3).RxCount, -1);
  rxFrame atEnd = FrameAt(9, 0, 8);  // right after a newline, but window 0
  EXPECT_FALSE(bol.Match(atEnd, s));
  // With MatchBeg off, the start of the subject no longer counts as a line start, and position 1
  // follows no newline.
  bol.MatchBeg(false);
  EXPECT_EQ(MatchAt(bol, s, 1).RxCount, -1);
}

// Position 3 of "ab\r\nc\nd" is the CR of a CR LF pair, so the line end matches there with count
// 1.
TEST(LineEnd, MatchesBeforeTheNewlineAndAtTheEndWhenAllowed) {
  rxLineEnd eol;
  const std::u16string s = u"ab\r\nc\nd";
  EXPECT_EQ(MatchAt(eol, s, 3).RxCount, 1);
  EXPECT_EQ(MatchAt(eol, s, 6).RxCount, -1) << "a lone LF is not CR LF";
  // Position 8 is one past the last of 7 characters. With MatchEnd on, the end of the subject
  // counts as a line end, and the match reports identifier 0.
  rxFrame end = FrameAt(8, 0, 7);
  EXPECT_TRUE(eol.Match(end, s));
  EXPECT_EQ(end.RxID, 0);
  // With MatchEnd off, the same end-of-subject frame fails.
  eol.MatchEnd(false);
  end = FrameAt(8, 0, 7);
  EXPECT_FALSE(eol.Match(end, s));
  rxFrame shortWindow = FrameAt(1, 1, 7);  // the window is not consulted
  EXPECT_FALSE(eol.Match(shortWindow, s));
}

// After the refused calls, position 4 (right after CR LF) is no longer a line start and position 2
// (right before it) is no longer a line end. Only position 1 and the position one past the end
// still match.
TEST(LineAnchors, RefusedEmptyNewlineLeavesOnlyTheSubjectEdges) {
  rxLineStart bol;
  rxLineEnd eol;
  EXPECT_EQ(ErrorOf([&] { bol.Newline(u""); }), u"rxLineStart: EOL String cannot be empty");
  EXPECT_EQ(ErrorOf([&] { eol.Newline(u""); }), u"rxLineEnd: EOL String cannot be empty");
  const std::u16string s = u"a\r\nb";
  EXPECT_EQ(MatchAt(bol, s, 1).RxCount, 1);
  EXPECT_EQ(MatchAt(bol, s, 4).RxCount, -1);
  EXPECT_EQ(MatchAt(eol, s, 2).RxCount, -1);
  rxFrame end = FrameAt(5, 0, 4);
  EXPECT_TRUE(eol.Match(end, s));
}

// An empty sequence fails rather than matching zero characters. A one-element sequence reports its
// own identifier 9, not the element's 5.
TEST(Sequence, EmptyNeverMatchesAndOneElementReportsTheSequence) {
  rxAnd empty;
  EXPECT_EQ(MatchAt(empty, u"abc").RxCount, -1);
  auto one = Of<rxAnd>({Lit(u"ab", 5)}, 9);
  const auto f = MatchAt(*one, u"abc");
  EXPECT_EQ(f.RxLength, 2);
  EXPECT_EQ(f.RxCount, 1);
  EXPECT_EQ(f.RxID, 9);
}

// Records every window an element is asked to match in.
class Probe final : public rxAtom {
 public:
  explicit Probe(AtomPtr inner) : inner_(std::move(inner)) {}
  // Offset and window are recorded before the inner atom is matched, so the test sees every window
  // the sequence tries.
  bool Match(rxFrame& f, std::u16string_view S) override {
    windows.push_back({f.RxOffset, f.RxMaxLen});
    return inner_->Match(f, S);
  }
  void Add(AtomPtr) override {}
  std::int16_t ID() const override { return 0; }
  void ID(std::int16_t) override {}
  bool IsCtrl() const override { return false; }
  std::u16string Repr() const override { return inner_->Repr(); }
  // Clone returns null, so a probe must not be placed in a tree that gets cloned.
  AtomPtr Clone() const override { return nullptr; }
  std::vector<std::pair<std::int32_t, std::int32_t>> windows;

 private:
  AtomPtr inner_;
};

// The star first matches "aaa" in window 4, which leaves "ab" a one-character window at position
// 4, and that fails. The star is retried in window 2 and matches "aa". Then "ab" at position 3
// with window 2 succeeds, for a total length of 4.
TEST(Sequence, BacktracksByShorteningTheEarlierWindowOneCharacterAtATime) {
  auto star = Of<rxMultStar>({Lit(u"a")});
  auto first = std::make_shared<Probe>(star);
  auto second = std::make_shared<Probe>(Lit(u"ab"));
  auto seq = Of<rxAnd>({first, second});
  const auto f = MatchAt(*seq, u"aaab");
  EXPECT_EQ(f.RxLength, 4);
  // First element: whole window, then one shorter than its match of 3, then of 2.
  using W = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(first->windows, (W{{1, 4}, {1, 2}}));
  EXPECT_EQ(second->windows, (W{{4, 1}, {3, 2}}));
}

// In "ab" the star of "x" matches nothing and is passed over. In "ac" the "b" fails, and neither
// "a" nor the empty star can shrink, so the sequence fails.
TEST(Sequence, PassesOverElementsThatMatchedNothingAndFailsWhenNoneCanShrink) {
  auto empty = Of<rxMultStar>({Lit(u"x")});
  auto seq = Of<rxAnd>({Lit(u"a"), empty, Lit(u"b")});
  EXPECT_EQ(MatchAt(*seq, u"ab").RxLength, 2);
  EXPECT_EQ(MatchAt(*seq, u"ac").RxCount, -1);
}

// MatchDirect fills an empty FramePtr with a frame at position 1 whose window and total are the
// subject length, here 3 for "abc".
TEST(MatchDirect, CreatesTheFrameAndAnchorsAtPositionOne) {
  auto lit = Lit(u"ab", 3);
  FramePtr frame;
  EXPECT_TRUE(lit->MatchDirect(frame, u"abc"));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->RxOffset, 1);
  EXPECT_EQ(frame->RxMaxLen, 3);
  EXPECT_EQ(frame->RxTotal, 3);
  // Reusing the frame with an empty subject resets the window to 0, where the literal cannot fit.
  EXPECT_FALSE(lit->MatchDirect(frame, u""));
  EXPECT_EQ(frame->RxMaxLen, 0);
}

// Repr prints each postfix operator after its operand and joins alternatives with "|". No
// parentheses are added, so the tree reads back as "ab*c|d".
TEST(Repr, RendersTheTreeForDiagnostics) {
  auto seq = Of<rxAnd>({Lit(u"a"), Of<rxMultStar>({Lit(u"b")}), Of<rxOr>({Lit(u"c"), Lit(u"d")})});
  EXPECT_EQ(seq->Repr(), u"ab*c|d");
  // A counted repetition with only a minimum shows that number alone; once a maximum is set it
  // shows both.
  auto counted = std::make_shared<rxMultNmbr>();
  counted->MinMatches(2);
  EXPECT_EQ(counted->Repr(), u"{2}");
  counted->MaxMatches(5);
  EXPECT_EQ(counted->Repr(), u"{2,5}");
  // Containers with no children show just their operator.
  EXPECT_EQ(rxOr().Repr(), u"|");
  EXPECT_EQ(rxIIF().Repr(), u"/");
  EXPECT_EQ(rxMultStar().Repr(), u"*");
}

// The copy keeps the sequence's identifier 6 but loses the children's identifiers, as the messages
// below say. It still matches "abbb" in full.
TEST(Clone, CopiesWhatEachKindKeeps) {
  auto seq = Of<rxAnd>({Lit(u"a", 4), Of<rxMultPlus>({Lit(u"b")}, 8)}, 6);
  auto copy = seq->Clone();
  EXPECT_EQ(copy->ID(), 6);
  EXPECT_EQ(copy->Repr(), u"ab+");
  auto* copied = dynamic_cast<rxAnd*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Elements()[0]->ID(), 0) << "a literal's clone keeps its text only";
  EXPECT_EQ(copied->Elements()[1]->ID(), 0) << "a plus's clone keeps its child only";
  EXPECT_EQ(MatchAt(*copy, u"abbb").RxLength, 4);
}

}  // namespace
}  // namespace duvidiv
