#!/usr/bin/env python3
"""Writes the golden type-5 chart interface files (24-hour activity chart).

A realistic week (Monday 13 to Sunday 19 May 2024) of one office worker:
sleep, commutes on foot, lunch walks, an evening run on Wednesday, an
excluded Thursday, a Friday without data, a long Saturday hike and a quiet
Sunday; plus small files for the readers' tests. Reproducible from the seed;
run once, the outputs are committed and the tests read them as they are.
"""
import datetime as dt
import pathlib
import random

HERE = pathlib.Path(__file__).parent
WEEK_OUT = HERE / "golden"
SMALL_OUT = HERE.parents[2] / "chartlib" / "tests" / "data" / "circadian"
rng = random.Random(20240513)
SLOTS = 720  # two-minute slots from midnight


def ymd(d):
    return d.strftime("%Y%m%d")


def slot(h, m):
    return (h * 60 + m) // 2


def shape(spans, base):
    """720 levels: `base` (awake, at rest) with spans (from, to, low, high)."""
    v = [0.0] * SLOTS
    wake, sleep = slot(6, 40), slot(23, 10)
    for i in range(wake, sleep):
        r = rng.random()
        v[i] = 0.5 if r < 0.5 else (1 if r < 0.85 else (2 if r < 0.98 else 3)) if base else 0.5
    for (a, b, lo, hi) in spans:
        for i in range(slot(*a), slot(*b)):
            v[i] = rng.randint(lo, hi)
    for i in list(range(0, wake)) + list(range(sleep, SLOTS)):
        v[i] = 0.5 if rng.random() < 0.06 else 0  # turning over in bed
    return v


def text(x):
    return "0.5" if x == 0.5 else str(int(x))


WORKDAY = [((7, 30), (8, 6), 3, 5), ((12, 10), (12, 36), 3, 4), ((18, 2), (18, 40), 3, 5)]
DAYS = [
    # status, spans, events, exercise
    ("0", WORKDAY, ["0730", "1210", "1802"], "1.9"),
    ("0", WORKDAY + [((15, 0), (15, 12), 2, 4)], ["0730"], "1.6"),
    ("0", WORKDAY + [((19, 30), (20, 12), 6, 9)], ["0730", "1930", "2012"], "5.4"),
    ("1", WORKDAY[:1] + [((21, 0), (21, 30), 2, 3)], ["0735"], "0.8"),
    ("2", None, None, None),
    ("0", [((9, 0), (10, 40), 4, 7), ((10, 50), (12, 30), 4, 8), ((13, 10), (14, 20), 3, 6)],
     ["0900", "1050", "1310", "1420"], "7.2"),
    ("0", [((10, 0), (10, 40), 3, 4), ((16, 30), (17, 0), 2, 4)], ["1000"], "0.9"),
]


def day_line(date, status, values, events, exercise, toroken="0"):
    if values is None:
        f = [""] * 27
        f[0], f[1], f[2] = status, ymd(date), ymd(date)
        return f
    epochs = [0] * 10
    for x in values:
        if x >= 1:
            epochs[int(x)] += 30  # 4-second epochs in two minutes
    moving = sum(epochs[3:])
    steps = int(moving / 15 * 92 + sum(epochs[1:3]) / 15 * 4)
    act = int(sum(epochs[n] * (n + 1) * 0.011 for n in range(1, 10)))
    total = 1580 + act
    f = [""] * 54
    f[0], f[1], f[2] = status, ymd(date), ymd(date)
    f[3], f[4], f[5], f[6], f[7] = "8000", "1", str(steps), "30", "1"
    f[8] = str(sum(epochs[4:]))
    f[9], f[10], f[11], f[12] = "300", "1", str(act), str(total)
    f[13], f[14] = "%.1f" % (steps * 0.00068), "61.5"
    for n in range(1, 10):
        f[14 + n] = str(epochs[n])
    f[24], f[25] = "4", "6"
    f += (events + [""] * 10)[:10]
    f += [text(x) for x in values]
    f += [toroken, exercise]
    return f


def write(path, first, last, lines, code=5):
    head2 = [ymd(first), ymd(last), "4", "6", "15000", "500", "100", "2000", "10000"] + [""] * 22 + ["23"]
    body = "%d\r\n" % code + ",".join(head2) + "\r\n" + "6,8200,310,1890,1150.0,5.6\r\n"
    body += "".join(",".join(l) + "\r\n" for l in lines)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(body.encode())


monday = dt.date(2024, 5, 13)
week = []
for k, (status, spans, events, exercise) in enumerate(DAYS):
    values = None if spans is None else shape(spans, True)
    week.append(day_line(monday + dt.timedelta(days=k), status, values, events, exercise))
write(WEEK_OUT / "type5_week.txt", monday, monday + dt.timedelta(days=6), week)

# Small files for the readers' tests.
flat = [0.0] * SLOTS
fields = day_line(dt.date(2024, 5, 15), "0", flat, ["1330", "0", "", "9999", "2460"], "2.5", toroken="1")
fields[5], fields[8], fields[11], fields[12] = "8234", "1500", "312", "2045"
fields[15:24] = ["30", "-15", "45", "0", "", "x", "600", "7.5", "15"]
fields[64:68] = ["0.5", "10", "-1", ""]
fields[68] = "9"
write(SMALL_OUT / "fields.txt", dt.date(2024, 5, 15), dt.date(2024, 5, 15), [fields])

# A Wednesday start with six day lines: Wednesday to Sunday fill rows 3 to
# 7, the sixth line (the next Monday) is not read.
lines = []
for k in range(6):
    d = dt.date(2024, 5, 15) + dt.timedelta(days=k)
    f = day_line(d, "0", [float(k + 1)] * SLOTS, [], "1.0")
    lines.append(f)
write(SMALL_OUT / "wednesday.txt", dt.date(2024, 5, 15), dt.date(2024, 5, 20), lines)

# A whole Monday-to-Sunday week of one level a day, and a no-records week.
lines = [day_line(monday + dt.timedelta(days=k), "0", [float(k + 1)] * SLOTS, [], "1.0") for k in range(7)]
write(SMALL_OUT / "monday.txt", monday, monday + dt.timedelta(days=6), lines)
lines = [day_line(monday + dt.timedelta(days=k), "4", None, None, None) for k in range(7)]
write(SMALL_OUT / "no_records.txt", monday, monday + dt.timedelta(days=6), lines)
