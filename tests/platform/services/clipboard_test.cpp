/*
 * Checks that clipboard text needs SDL's video subsystem: without it a copy fails and is logged,
 * with it text comes back unchanged.
 */
#include "platform/services/clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace {

using platform::Clipboard;

TEST(ClipboardTest, WithoutVideoNothingIsCopiedAndItSaysSo) {
  testing_support::TestRuntime rt;
  // Guards the premise: video left running by another test would make the copy succeed.
  ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
  EXPECT_FALSE(Clipboard::SetText("hello"));
  EXPECT_EQ(Clipboard::GetText(), "");
  EXPECT_TRUE(rt.Logged("Clipboard"));
}

TEST(ClipboardTest, TextRoundTripsThroughTheSystemClipboard) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(Clipboard::SetText("subject\nhttps://example.org/salon"));
  EXPECT_EQ(Clipboard::GetText(), "subject\nhttps://example.org/salon");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
