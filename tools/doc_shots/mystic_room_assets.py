#!/usr/bin/env python3
"""Copy assets/ to DIR for docs/mystic_room.script: in the copy's Active_Level.json the Lighter and the
MysticalCat leave AllItems/Items (the shuffled ones) for AllItems/FixedItems, the Lighter on the hall
floor where the brick lies (the brick 0.35 m west of it) and the cat on the living room floor before the
fireplace. Nothing else changes.
    python3 tools/doc_shots/mystic_room_assets.py DIR"""
import json
import shutil
import sys
from pathlib import Path

PLACES = {"Lighter": [0.45, 0.02, 3.3], "MysticalCat": [6.3, 0.02, 3.0]}
BRICK = [0.1, 0.035, 3.3]


def main() -> None:
    root = Path(__file__).resolve().parents[2]
    out = Path(sys.argv[1])
    if out.exists():
        shutil.rmtree(out)
    shutil.copytree(root / "assets", out)
    path = out / "Scenes" / "Active_Level.json"
    level = json.loads(path.read_text())
    all_items = next(o for o in level["objects"] if o.get("name") == "AllItems")
    groups = {g["name"]: g for g in all_items["children"]}
    moved = [i for i in groups["Items"]["children"] if i["name"] in PLACES]
    groups["Items"]["children"] = [i for i in groups["Items"]["children"] if i["name"] not in PLACES]
    for item in moved:
        item["position"] = PLACES[item["name"]]
        groups["FixedItems"]["children"].append(item)
    for item in groups["FixedItems"]["children"]:
        if item["name"] == "Brick":
            item["position"] = BRICK
    path.write_text(json.dumps(level))


if __name__ == "__main__":
    main()
