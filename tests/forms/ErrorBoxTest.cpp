#include <gtest/gtest.h>

#include <stdexcept>

#include "Exceptions.h"
#include "MessageBox.h"
#include "TApplication.h"

// An exception that escapes a handler is shown, with the period rule, titled with the
// application title, and the program goes on.
TEST(ErrorBox, HandlerExceptionsAreShownAndThenForgotten) {
  std::vector<std::string> boxes;
  SetMessageBoxHook([&](HWND, const std::string& text, const std::string& caption, UINT type) {
    boxes.push_back(caption + "|" + text + ((type & MB_ICONERROR) ? "|error" : ""));
    return IDOK;
  });
  Application->Dispatch([](TObject*) { throw EFOpenError("Cannot open file \"/a/2.txt\". Gone"); },
                        nullptr);
  Application->Dispatch([](TObject*) { throw EInvalidOperation("Text exceeds memo capacity"); },
                        nullptr);
  Application->Dispatch([](TObject*) { throw std::runtime_error("Out of memory."); }, nullptr);
  int ran = 0;
  Application->Dispatch([&](TObject*) { ++ran; }, nullptr);
  SetMessageBoxHook(nullptr);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "form_tests|Cannot open file \"/a/2.txt\". Gone.|error",
                       "form_tests|Text exceeds memo capacity.|error",
                       "form_tests|Out of memory.|error",
                   }));
}
