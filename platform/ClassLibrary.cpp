/*
 * Creates Application with the taken show command, then starts the toolkit with its title;
 * teardown deletes Application before stopping the toolkit.
 */
#include "ClassLibrary.h"

#include "ShowCommand.h"
#include "TApplication.h"
#include "toolkit/ToolkitStart.h"

ClassLibrary::ClassLibrary() {
  int showCommand = TakeShowCommand();
  Application = new TApplication();
  Application->ShowCommand = showCommand;
  StartToolkit(Application->Title);
}

ClassLibrary::~ClassLibrary() {
  delete Application;
  Application = nullptr;
  StopToolkit();
}
