/*
 * Builds the text of the application error box from an exception and shows it task-modal with no
 * owner. The class library's own exceptions supply their class name, their raise address and their
 * message. Any other exception is named through helpers, and the caller's address stands in for
 * where it was raised.
 */
#include "SystemErrorBox.h"

#include "ErrorText.h"
#include "Exceptions.h"
#include "MessageBox.h"

void ShowSystemErrorBox(const std::exception& e, const void* address) {
  const auto* ours = dynamic_cast<const Exception*>(&e);
  CodeLocation where = LocateCode(ours ? ours->Address() : address);
  const std::string text =
      ours
          ? SystemErrorText(ours->ClassName(), where.module, where.offset, ours->Message)
          : SystemErrorText(ExceptionClassName(e), where.module, where.offset, ExceptionMessage(e));
  MessageBoxA(nullptr, text.c_str(), "Application Error", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
