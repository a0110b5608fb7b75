#pragma once
// The topic browser's categories, their topic rows, and the navigation table
// from (category number, row) to topic icon and calculator window.
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/window.h"

namespace browser {

struct Category {
  int number;  // 1 to 6
  const char* text;
  std::vector<const char*> topics;  // rows in order, headings included
};

// The six categories, in the order of the category list.
const std::vector<Category>& Categories();

using WindowOpener = plat::Window& (*)();

struct Topic {
  int category;
  int row;
  const char* text;
  plat::PictureGetter icon;  // null for a heading row
  const char* windowClass;   // null for a heading row
  WindowOpener open;         // null for a heading row
};

// Every row of every topic list: 41 topics and 3 heading rows.
const std::vector<Topic>& NavigationTable();

// The topic entry of (category, row), or null when that pair is no topic.
const Topic* FindTopic(int category, int row);

}  // namespace browser
