/*
 * Checks the wire format of the exchange messages: a 20-byte type field, blank-padded on the
 * right, then a payload whose length is fixed by the type. The first tests pin the total lengths
 * and the padding that Frame and TypeField produce. The later ones feed such frames to a
 * MessageReader, whose role decides which types it takes, and check order, split delivery and
 * refusal.
 */
#include "exchange/internet/catalogue.h"

#include <gtest/gtest.h>

#include "engine/lineups/goalie_penalty_server_window.h"

namespace exchange {
namespace {

TEST(CatalogueTest, WireLengthsOfEveryType) {
  struct Case {
    const char* word;
    int total;
    // Which end may receive the type; READY, CHAT and CLIENT-COA go both ways.
    bool toHost, toClient;
  };
  const Case cases[] = {
      {"CALLACCEPTED", 20, false, true},     {"READY", 20, true, true},
      {"CHAT", 60, true, true},              {"CLIENT-COA", 32020, true, true},
      {"CLIENT-GOALIE-SUB", 22, true, false}, {"CLIENT-VIEWED-PBP", 20, true, false},
      {"CLIENT-RECEIVED-PBP", 20, true, false}, {"PLAYCALL", 5020, true, false},
      {"GAMEDATA", 13020, false, true},      {"TEAMGAMEDATA", 3020, false, true},
      {"PLAYERGAMEDATA", 150020, false, true}, {"TEAMCOACHDATA", 32020, false, true},
      {"PLAYBOX", 13320, false, true},       {"PLAYBYPLAY", 14620, false, true},
      {"UPDATE", 20020, false, true},        {"GAMEDONE", 20, false, true},
      {"STRATEGY", 520, false, true},        {"CLIENT-DISPLAY", 1020, false, true},
  };
  // A type added to the catalogue without a row here fails at this line.
  ASSERT_EQ(Catalogue().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Frame gets no payload here, yet the message has its full length: CHAT is 20 + 40 = 60 bytes.
    EXPECT_EQ(static_cast<int>(Frame(c.word).size()), c.total);
    // A length of 0 means that this role does not take the type.
    EXPECT_EQ(ReceiveLength(Role::Host, c.word), c.toHost ? c.total : 0);
    EXPECT_EQ(ReceiveLength(Role::Client, c.word), c.toClient ? c.total : 0);
  }
}

TEST(CatalogueTest, TypeFieldIsLeftAlignedAndBlankPadded) {
  EXPECT_EQ(TypeField("READY"), "READY" + std::string(15, ' '));
  EXPECT_EQ(Frame("PLAYBOX").substr(0, 20), "PLAYBOX" + std::string(13, ' '));
  // The lineup dialog's goalie substitution names the slot right-aligned.
  EXPECT_EQ(engine::GoalieSubMessage(7), TypeField("CLIENT-GOALIE-SUB") + " 7");
  EXPECT_EQ(engine::GoalieSubMessage(12), TypeField("CLIENT-GOALIE-SUB") + "12");
  // A chat line is cut to its 40 characters, or padded.
  EXPECT_EQ(Frame("CHAT", std::string(50, 'x')).size(), 60u);
  EXPECT_EQ(Frame("CHAT", "TEA>hi").substr(20), "TEA>hi" + std::string(34, ' '));
}

TEST(MessageReaderTest, TwoMessagesInOneChunkComeOutInOrder) {
  MessageReader reader(Role::Host);
  reader.Add(Frame("READY") + Frame("CHAT", "ABC>hello"));
  auto first = reader.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Type, "READY");
  auto second = reader.Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Type, "CHAT");
  EXPECT_EQ(second->Payload.substr(0, 9), "ABC>hello");
  EXPECT_FALSE(reader.Next());
  // The blanks that pad the chat line must leave the buffer with their message, or they would be
  // read as the next type field.
  EXPECT_EQ(reader.Buffered(), 0u);
}

TEST(MessageReaderTest, SplitMessageIsTakenOnlyWithItsLastByte) {
  MessageReader reader(Role::Client);
  // The explicit length 7 keeps the leading zero byte, which would otherwise end the string at
  // once.
  const std::string box = Frame("PLAYBOX", std::string("\x00\xff\x80 raw", 7));
  // The cuts fall inside the type field, right after it, and deep in the payload.
  for (std::size_t at : {std::size_t{5}, std::size_t{20}, std::size_t{13000}}) {
    MessageReader r(Role::Client);
    r.Add(std::string_view(box).substr(0, at));
    EXPECT_FALSE(r.Next()) << at;
    // Everything but the last byte: with the cut at 5, 13320 - 5 - 1 = 13314 bytes, so 13319 have
    // arrived.
    r.Add(std::string_view(box).substr(at, box.size() - at - 1));
    EXPECT_FALSE(r.Next()) << at;
    r.Add(std::string_view(box).substr(box.size() - 1));
    auto m = r.Next();
    ASSERT_TRUE(m) << at;
    EXPECT_EQ(m->Type, "PLAYBOX");
    // Payload bytes stay as sent, high bytes included.
    EXPECT_EQ(m->Payload, box.substr(20));
  }
}

TEST(MessageReaderTest, ATypeOutsideTheRolesTableStopsTheReader) {
  // PLAYBOX and PLAYCALL are real types, but sent to the wrong end.
  const std::pair<Role, std::string> cases[] = {
      {Role::Host, "HELLO"}, {Role::Host, "PLAYBOX"}, {Role::Client, "PLAYCALL"}, {Role::Client, ""}};
  for (const auto& [role, word] : cases) {
    MessageReader reader(role);
    // The READY behind it is valid for both roles, so a reader that merely skipped the unknown
    // type would return it.
    reader.Add(TypeField(word) + Frame("READY"));
    EXPECT_FALSE(reader.Next()) << word;
    EXPECT_NE(reader.Error().find("does not know"), std::string::npos) << word;
    EXPECT_FALSE(reader.Next()) << word;  // nothing after it is taken
  }
}

}  // namespace
}  // namespace exchange
