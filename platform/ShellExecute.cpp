#include "ShellExecute.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DetachedProcess.h"
#include "LocaleText.h"
#include "MessageBox.h"
#include "ProgramLocator.h"
#include "ProgramPaths.h"
#include "ShowCommand.h"
#include "SystemErrorDescription.h"

namespace {

// The desktop's opener for folders, documents and web addresses.
constexpr const char* kOpener = "xdg-open";
// The browser's name, which stands for the desktop's default browser where no such program is.
constexpr const char* kBrowserName = "iexplore";

// Where a bare name is looked for first: the given directory, else the working directory.
std::string LookupFolder(LPCSTR directory) {
  if (directory && *directory) return directory;
  std::string current = CurrentDirectory();
  return current.empty() ? std::string(".") : current;
}

// `name` is in the locale's character set, as names of files are; the box shows UTF-8.
HINSTANCE Fail(HWND owner, const std::string& name, HINSTANCE code, const std::string& why) {
  const std::string file = LocaleTextToUtf8(name);
  std::string text;
  if (code == SE_ERR_FNF)
    text = "Cannot find \"" + file + "\". Make sure the name is typed correctly, then try again.";
  else if (code == SE_ERR_NOASSOC)
    text = "No program is set up to open \"" + file + "\".";
  else
    text = "Cannot start \"" + file + "\": " + why + ".";
  MessageBoxA(owner, text.c_str(), file.c_str(), MB_OK | MB_ICONERROR);
  return code;
}

bool Exists(const std::string& path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

// What the start of `path` on behalf of `file`, in `directory` (or ours when empty), came to.
HINSTANCE ResultOfStart(HWND owner, const std::string& file, const std::string& path,
                        const std::string& directory, int error) {
  switch (error) {
    case 0:
      return 42;
    case ENOENT:
      // The start reports a missing interpreter as a missing file; the file is there, though.
      if (Exists(path) && (directory.empty() || Exists(directory)))
        return Fail(owner, file, ERROR_BAD_FORMAT, "its interpreter cannot be found");
      return Fail(owner, file, SE_ERR_FNF, "");
    case EACCES:
    case EPERM:
      return Fail(owner, file, SE_ERR_ACCESSDENIED, SystemErrorDescription(error));
    case ENOMEM:
      return Fail(owner, file, SE_ERR_OOM, SystemErrorDescription(error));
    default:
      return Fail(owner, file, ERROR_BAD_FORMAT, SystemErrorDescription(error));
  }
}

// Starts `path` for `file` and tells what came of it.
HINSTANCE Start(HWND owner, const std::string& file, const std::string& path,
                const std::vector<std::string>& arguments, const std::string& directory,
                const std::vector<std::string>& environment) {
  int error = StartDetached(path, arguments, directory, environment);
  return ResultOfStart(owner, file, path, directory, error);
}

}  // namespace

HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, INT showCommand) {
  std::string name = file ? file : "";
  if (operation && std::strcmp(operation, "open") != 0)
    return Fail(owner, name, SE_ERR_NOASSOC, "");
  std::string folder = LookupFolder(directory);
  const char* pathVariable = std::getenv("PATH");
  std::string searchPath = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
  std::vector<std::string> environment{std::string(kShowCommandVariable) + "=" +
                                       std::to_string(showCommand)};
  std::string startIn = directory && *directory ? directory : "";

  LocatedFile target = LocateFile(name, folder, searchPath);
  std::vector<std::string> arguments;
  if (target.kind == LocatedFile::NotFound && name == kBrowserName) {
    target = LocateFile(kOpener, folder, searchPath);  // the default browser, by the address
    if (target.kind != LocatedFile::Program) return Fail(owner, name, SE_ERR_NOASSOC, "");
    if (parameters && *parameters) arguments.emplace_back(parameters);
    return Start(owner, name, target.path, arguments, startIn, environment);
  }
  switch (target.kind) {
    case LocatedFile::NotFound:
      return Fail(owner, name, SE_ERR_FNF, "");
    case LocatedFile::Program:
      if (parameters && *parameters) arguments.emplace_back(parameters);
      return Start(owner, name, target.path, arguments, startIn, environment);
    case LocatedFile::Folder:
    case LocatedFile::Document: {
      LocatedFile opener = LocateFile(kOpener, folder, searchPath);
      if (opener.kind != LocatedFile::Program) return Fail(owner, name, SE_ERR_NOASSOC, "");
      arguments.push_back(target.path);
      return Start(owner, name, opener.path, arguments, startIn, environment);
    }
  }
  return SE_ERR_FNF;
}
