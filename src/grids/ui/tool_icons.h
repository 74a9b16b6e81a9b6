// Pictures of the small tool buttons that copy a plot to the clipboard,
// print it or choose its font, drawn here: icon themes and fonts differ between desktops, and
// a button must show the same picture on every one.
#pragma once

class QIcon;

namespace quorv {

QIcon CopyToolIcon();   // two sheets
QIcon PrintToolIcon();  // a printer with its paper
QIcon FontToolIcon();   // a capital A over a line

}  // namespace quorv
