"""Reads movies written by stroke-swf with yaswfp, a parser of its own, and fails unless every
part of each movie is understood and the movie plays to a stop.

    swf_parse_check.py --strokes STROKE.swf... --lessons LESSON.swf...

Stroke-order animations must also place a mask (a PlaceObject2 with a clip depth). Runs with the
system python3, which has the yaswfp module of Debian's python3-yaswfp.
"""

import argparse
import os
import sys

from yaswfp import swfparser

# Unknown tags come back as these classes instead of raising; a wrong tag length makes a failing one.
UNREAD = ("UnknownObject", "FailingObject", "UnknownAction")


def unread_parts(obj, path):
    """Yields the paths of the parts of obj the parser could not read."""
    if type(obj).__name__ in UNREAD:
        yield "{} {}".format(path, obj.name)
        return
    for name in obj._attribs:
        value = getattr(obj, name)
        for index, item in enumerate(value if isinstance(value, list) else [value]):
            if isinstance(item, swfparser.SWFObject):
                yield from unread_parts(item, "{}/{}[{}]".format(path, name, index))


def timeline_faults(tags, declared_frames, where):
    """Returns what is wrong with a timeline's frame count and with the stop on its last frame."""
    faults = []
    frames = [index for index, tag in enumerate(tags) if tag.name == "ShowFrame"]
    if len(frames) != declared_frames:
        faults.append("{}: {} frames declared, {} ShowFrame tags".format(where, declared_frames, len(frames)))
    if not frames or frames[-1] != len(tags) - 1:
        faults.append("{}: does not end with a ShowFrame".format(where))
        return faults
    last_frame = tags[(frames[-2] + 1 if len(frames) > 1 else 0):frames[-1]]
    stops = [tag for tag in last_frame if tag.name == "DoAction"
             and [action.name for action in tag.Actions] == ["ActionStop"]]
    if not stops:
        faults.append("{}: no stop action on the last frame".format(where))
    return faults


def faults_of(path, stroke_animation):
    """Returns the faults of the movie at path, an empty list when there are none."""
    size = os.path.getsize(path)
    with open(path, "rb") as movie:
        try:
            parsed = swfparser.SWFParser(movie)
        except Exception as error:  # the parser stops with whatever it tripped over
            return ["the parser failed: {}".format(error)]
        end = movie.tell()

    header = parsed.header
    faults = []
    if header.Signature != "FWS":
        faults.append("signature {!r}, not 'FWS'".format(header.Signature))
    if header.FileLength != size:
        faults.append("file length field {} for a file of {} bytes".format(header.FileLength, size))
    if end != size:
        faults.append("the End tag ends at byte {} of {}".format(end, size))
    faults += ["not read: " + part for index, tag in enumerate(parsed.tags)
               for part in unread_parts(tag, "tag[{}]".format(index))]
    faults += timeline_faults(parsed.tags, header.FrameCount, "main timeline")
    for tag in parsed.tags:
        if tag.name == "DefineSprite":
            shown = sum(1 for control in tag.ControlTags if control.name == "ShowFrame")
            if shown != tag.FrameCount:
                faults.append("sprite {}: {} frames declared, {} ShowFrame tags".format(
                    tag.CharacterID, tag.FrameCount, shown))

    names = {tag.name for tag in parsed.tags}
    if not any(name.startswith("DefineShape") for name in names):
        faults.append("no DefineShape tag")
    for needed in ("PlaceObject2", "ShowFrame", "DoAction"):
        if needed not in names:
            faults.append("no {} tag".format(needed))
    if stroke_animation and not any(tag.name == "PlaceObject2" and tag.PlaceFlagHasClipDepth
                                    for tag in parsed.tags):
        faults.append("no mask: no PlaceObject2 with a clip depth")
    return faults


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--strokes", nargs="*", default=[], help="stroke-order animations")
    arguments.add_argument("--lessons", nargs="*", default=[], help="pinyin lessons")
    options = arguments.parse_args()
    movies = [(path, True) for path in options.strokes] + [(path, False) for path in options.lessons]
    if not movies:
        arguments.error("no movies given")

    failed = False
    for path, stroke_animation in movies:
        if not os.path.isfile(path):
            print("{}: missing".format(path))
            failed = True
            continue
        faults = faults_of(path, stroke_animation)
        for fault in faults:
            print("{}: {}".format(path, fault))
        if not faults:
            print("{}: ok".format(path))
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
