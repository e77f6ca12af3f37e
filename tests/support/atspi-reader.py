#!/usr/bin/python3
# Reads a program's accessible tree over AT-SPI, as a screen reader does, and prints it as JSON.
#   atspi-reader.py tree APP      every object of APP's windows, one JSON object a line
#   atspi-reader.py events APP    the events APP sends, one JSON object a line, until killed
# The session bus comes from DBUS_SESSION_BUS_ADDRESS; the accessibility bus is found through it.
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def states(obj):
    s = obj.get_state_set()
    return sorted(Atspi.StateType(v).value_nick for v in range(Atspi.StateType.LAST_DEFINED) if s.contains(v))


def relations(obj):
    result = {}
    for r in obj.get_relation_set() or []:
        targets = [r.get_target(k) for k in range(r.get_n_targets())]
        # Qt gives one relation per target: gather them under their type.
        result.setdefault(r.get_relation_type().value_nick, []).extend(t.get_name() for t in targets if t is not None)
    return result


def describe(obj, window, depth):
    item = {
        "window": window,
        "depth": depth,
        "role": obj.get_role_name(),
        "name": obj.get_name(),
        "description": obj.get_description(),
        "states": states(obj),
        "relations": relations(obj),
    }
    try:
        e = obj.get_extents(Atspi.CoordType.SCREEN)
        item["extents"] = [e.x, e.y, e.width, e.height]
    except Exception:
        pass
    text = obj.get_text_iface()
    if text is not None:
        count = text.get_character_count()
        item["text"] = text.get_text(0, count)
        item["caret"] = text.get_caret_offset()
        lines, offset = [], 0
        while offset < count:
            # Qt 6.4 answers the older call only (GetTextAtOffset, not GetStringAtOffset).
            line = text.get_text_at_offset(offset, Atspi.TextBoundaryType.LINE_START)
            if line.end_offset <= offset:
                break
            lines.append(line.content)
            offset = line.end_offset
        item["lines"] = lines
    value = obj.get_value_iface()
    if value is not None:
        item["value"] = value.get_current_value()
    return item


def walk(obj, window, depth, out):
    out.append(describe(obj, window, depth))
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            walk(child, window, depth + 1, out)


def tree(name):
    app = application(name)
    if app is None:
        return 1
    out = []
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None:
            walk(window, window.get_name(), 0, out)
    for item in out:
        print(json.dumps(item, ensure_ascii=False))
    return 0


def events(name):
    def heard(event):
        source = event.source
        try:
            if source.get_application().get_name() != name:
                return
        except Exception:
            return
        print(
            json.dumps(
                {
                    "type": event.type,
                    "detail1": event.detail1,
                    "role": source.get_role_name(),
                    "name": source.get_name(),
                    "description": source.get_description(),
                },
                ensure_ascii=False,
            ),
            flush=True,
        )

    listener = Atspi.EventListener.new(heard)
    for kind in ("object:property-change", "object:state-changed", "object:text-changed", "window:activate"):
        listener.register(kind)
    print(json.dumps({"type": "listening"}), flush=True)
    Atspi.event_main()
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("tree", "events"):
        sys.exit("usage: atspi-reader.py tree|events APP")
    sys.exit(tree(sys.argv[2]) if sys.argv[1] == "tree" else events(sys.argv[2]))
