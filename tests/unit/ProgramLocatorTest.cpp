/*
 * Builds a temporary working folder and two search-path folders, holding files with and without
 * the execute bit and folders under program names. It then checks what LocateFile finds for each
 * name. The cases show the working folder searched before the path, and the path folders searched
 * in order. A trailing ".exe" is dropped when the literal name is absent, and only programs are
 * taken from the path. Names containing a folder are resolved against the working folder only.
 */
#include <gtest/gtest.h>

#include "ProgramLocator.h"
#include "TempFolder.h"

namespace {

// Turns a kind into text so that EXPECT_STREQ failures show readable names. "?" covers values
// outside the enumeration.
const char* KindName(LocatedFile::Kind k) {
  switch (k) {
    case LocatedFile::NotFound:
      return "not found";
    case LocatedFile::Program:
      return "program";
    case LocatedFile::Folder:
      return "folder";
    case LocatedFile::Document:
      return "document";
  }
  return "?";
}

}  // namespace

TEST(ProgramLocator, WorkingDirectoryThenSearchPathThenWithoutExe) {
  TempFolder t;
  std::string work = t.Folder("work"), bin1 = t.Folder("bin1"), bin2 = t.Folder("bin2");
  // The third argument true sets the execute bit. Files written without it model copies that lost
  // the bit.
  t.Write("work/both", "#!/bin/sh\n", true);
  t.Write("bin1/both", "#!/bin/sh\n", true);
  t.Write("bin1/onpath", "#!/bin/sh\n", true);
  t.Write("bin2/onpath", "#!/bin/sh\n", true);
  t.Write("work/quillet", "#!/bin/sh\n", true);
  t.Write("work/start.exe", "#!/bin/sh\n", true);
  t.Write("work/start", "#!/bin/sh\n", true);
  t.Write("bin2/zandle", "#!/bin/sh\n", true);
  t.Write("work/notes.txt", "text");
  t.Write("bin1/data.txt", "not a program");
  t.Folder("work/wendrel");
  // Copied without the execute bit, or folders under a program's name.
  t.Write("work/tresmod", "#!/bin/sh\n");
  t.Write("work/plain.exe", "#!/bin/sh\n");
  t.Folder("work/glombary");
  t.Folder("work/morvish");
  t.Write("bin2/morvish", "#!/bin/sh\n", true);
  t.Write("bin1/Virektan", "#!/bin/sh\n");
  t.Write("bin2/Virektan", "#!/bin/sh\n", true);
  t.Write("bin2/copied", "#!/bin/sh\n");
  // bin1 comes before bin2 in this colon-separated path, which decides "onpath".
  const std::string path = bin1 + ":" + bin2;

  const struct {
    const char* name;
    LocatedFile::Kind kind;
    std::string path;
  } cases[] = {
      {"both", LocatedFile::Program, work + "/both"},            // working directory first
      {"onpath", LocatedFile::Program, bin1 + "/onpath"},        // then the path, in order
      {"quillet.exe", LocatedFile::Program, work + "/quillet"},  // ".exe" dropped
      {"QUILLET.EXE", LocatedFile::NotFound, ""},                // names keep their case
      {"start.exe", LocatedFile::Program, work + "/start.exe"},  // the literal name wins
      {"zandle.exe", LocatedFile::Program, bin2 + "/zandle"},
      {"wendrel", LocatedFile::Folder, work + "/wendrel"},
      {"notes.txt", LocatedFile::Document, work + "/notes.txt"},
      {"data.txt", LocatedFile::NotFound, ""},  // the path holds programs only
      {"missing.exe", LocatedFile::NotFound, ""},
      {"", LocatedFile::NotFound, ""},
      {".exe", LocatedFile::NotFound, ""},
      // Named as a program: one without its execute bit is still one (and fails to start).
      {"tresmod.exe", LocatedFile::Program, work + "/tresmod"},
      {"plain.exe", LocatedFile::Program, work + "/plain.exe"},
      {"tresmod", LocatedFile::Document, work + "/tresmod"},
      {"copied.exe", LocatedFile::Program, bin2 + "/copied"},
      {"Virektan.exe", LocatedFile::Program, bin2 + "/Virektan"},  // an executable one first
      {"copied", LocatedFile::NotFound, ""},
      // Without ".exe" only a regular file is taken, never a folder.
      {"glombary.exe", LocatedFile::NotFound, ""},
      {"morvish.exe", LocatedFile::Program, bin2 + "/morvish"},
  };
  // "Virektan.exe" skips bin1's copy, which lacks the execute bit, for bin2's. "morvish.exe"
  // passes over the folder work/morvish. "copied" is not found, while "copied.exe" is.
  for (const auto& c : cases) {
    LocatedFile found = LocateFile(c.name, work, path);
    EXPECT_STREQ(KindName(found.kind), KindName(c.kind)) << c.name;
    EXPECT_EQ(found.path, c.path) << c.name;
  }
}

TEST(ProgramLocator, NamesWithAFolderAreNotSearchedOnThePath) {
  TempFolder t;
  std::string work = t.Folder("work"), bin = t.Folder("bin");
  t.Write("bin/sub/tool", "#!/bin/sh\n", true);
  t.Write("work/sub/tool", "#!/bin/sh\n", true);
  // bin/sub/tool exists too, but a name with a slash is looked up only under the working folder.
  EXPECT_EQ(LocateFile("sub/tool", work, bin).path, work + "/sub/tool");
  EXPECT_EQ(LocateFile("sub/other", work, bin).kind, LocatedFile::NotFound);
  // An absolute name is found with an empty search path.
  EXPECT_EQ(LocateFile(bin + "/sub/tool", work, "").path, bin + "/sub/tool");
}
