// Pictures of the small tool buttons that copy a plot to the clipboard or
// print it, drawn here: icon themes and fonts differ between desktops, and
// a button must show the same picture on every one.
#pragma once

class QIcon;

namespace quorv {

QIcon CopyToolIcon();   // two sheets
QIcon PrintToolIcon();  // a printer with its paper

}  // namespace quorv
