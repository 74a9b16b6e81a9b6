#!/usr/bin/env python3
# screen_shot.py DISPLAY OUT.png: the whole screen of an X display (Xvfb) as
# a PNG, read with one XGetImage of the root window, as the screen shows it.
#
# On a display without a window manager, xwd -root gives a dialog or menu
# that lies over the main window as a black rectangle, although the window is
# painted (xwd -id of that window shows it, and so does this script); a
# dialog of any Qt program does the same there. Use this script to look at
# the program's dialogs.
import ctypes, sys, struct, zlib
x = ctypes.cdll.LoadLibrary('libX11.so.6')
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
class XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int), ('format', ctypes.c_int),
                ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int), ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int)]
d = x.XOpenDisplay(sys.argv[1].encode())
root = x.XDefaultRootWindow(d)
p = x.XGetImage(d, root, 0, 0, 1280, 1024, 0xffffffff, 2)
im = ctypes.cast(p, ctypes.POINTER(XImage)).contents
raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
step = im.bits_per_pixel // 8
rows = []
for y in range(im.height):
    line = raw[y * im.bytes_per_line: y * im.bytes_per_line + im.width * step]
    out = bytearray(b'\x00')
    for i in range(0, len(line), step):
        out += bytes((line[i + 2], line[i + 1], line[i]))
    rows.append(bytes(out))
def chunk(t, dd):
    c = struct.pack('>I', len(dd)) + t + dd
    return c + struct.pack('>I', zlib.crc32(t + dd) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', im.width, im.height, 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(b''.join(rows), 6)) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
