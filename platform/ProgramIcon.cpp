/*
 * Decodes the icon resource compiled into the program into a bitmap on each call.
 */
#include "ProgramIcon.h"

#include "IconFile.h"
#include "Resources.h"

TBitmap ProgramIcon() {
  ResourceData data = FindResourceData("art/icon.ico");
  return DecodeIcon(data.data, data.size);
}
