// The window-layout text format: one object per control, in order, each with its properties
// and event bindings.
//
//   object Form1 TForm1
//     Caption "Меню"
//     Left 244
//   end
//   object Image TImage
//     Picture "art/menu/Image.jpg"
//     OnClick ImageClick
//   end
//
// A value is a whole number (of the int range), a word (True, clBtnFace, crHandPoint...) or a
// string in double quotes with the escapes \t \n \" and \\. Lines starting with '#' are comments.
#pragma once

#include <string>
#include <vector>

struct LayoutValue {
  enum Kind { Number, Word, String } kind = Word;
  int number = 0;
  std::string text;  // the word or the string
};

struct LayoutProperty {
  std::string name;
  LayoutValue value;
  int line = 0;
};

struct LayoutObject {
  std::string name;
  std::string className;
  int line = 0;
  std::vector<LayoutProperty> properties;
};

// Parses a layout; raises EReadError "<source>:<line>: <what is wrong>".
std::vector<LayoutObject> ParseLayout(const std::string& text, const std::string& source);
