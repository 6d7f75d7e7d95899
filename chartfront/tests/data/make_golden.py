#!/usr/bin/env python3
"""Writes the golden chart interface files of the chart front-end tests.

The files follow the chart interface file layout field by field; the values
are a plausible month (May 2024) of one user, reproducible from the seed.
Run once; the outputs are committed and the tests read them as they are.
"""
import datetime as dt
import random
import pathlib

OUT = pathlib.Path(__file__).parent / "golden"
rng = random.Random(20240501)

START = dt.date(2024, 5, 1)
DAYS = 184  # enough for six 28-day periods


def ymd(d):
    return d.strftime("%Y%m%d")


# One measured day: steps, activity epochs, activity kcal, total kcal, km.
days = {}
for i in range(DAYS):
    d = START + dt.timedelta(days=i)
    if i % 11 == 5:
        days[d] = None  # no data
        continue
    steps = int(rng.gauss(8200, 2600))
    steps = max(900, min(steps, 16500))
    epochs = int(steps / 110 * 15 * rng.uniform(0.8, 1.2))  # 4-second epochs
    act = int(steps * 0.032 + rng.uniform(-20, 20))
    total = 1650 + act + int(rng.uniform(-40, 40))
    km = round(steps * 0.00068, 1)
    days[d] = dict(status="1" if i % 17 == 9 else "0", steps=steps, epochs=epochs, act=act, total=total, km=km)


def day_fields(status, first, last, v):
    f = [""] * 27
    f[0], f[1], f[2] = status, ymd(first), ymd(last)
    if v is None:
        return f
    f[3], f[4], f[5], f[6], f[7] = "8000", "1", str(v["steps"]), "30", "1"
    f[8] = str(v["epochs"])
    f[9], f[10], f[11], f[12] = "300", "0", str(v["act"]), str(v["total"])
    f[13], f[14] = "%.1f" % v["km"], "61.5"
    for k in range(9):
        f[15 + k] = str(max(0, int(v["epochs"] / (k + 2))))
    f[24], f[25] = "4", "7"
    return f


def mean_line(first, last, measured):
    counted = [v for v in measured if v and v["status"] == "0"]
    if not counted:
        f = [""] * 28
        f[0] = "1" if any(measured) else "3"
        f[1], f[2] = ymd(first), ymd(last)
        return f
    n = len(counted)
    m = dict(status="0", steps=round(sum(v["steps"] for v in counted) / n),
             epochs=round(sum(v["epochs"] for v in counted) / n, 1),
             act=round(sum(v["act"] for v in counted) / n), total=round(sum(v["total"] for v in counted) / n),
             km=sum(v["km"] for v in counted) / n)
    f = day_fields("0", first, last, m)
    f[8] = "%.1f" % m["epochs"]
    return f


def write(code, first, last, lines, name=None):
    counted = [v for d, v in days.items() if first <= d <= last and v and v["status"] == "0"]
    n = len(counted)
    if n:
        avg = [n, round(sum(v["steps"] for v in counted) / n), round(sum(v["act"] for v in counted) / n),
               round(sum(v["total"] for v in counted) / n), "%.1f" % (sum(v["epochs"] for v in counted) / n),
               "%.1f" % (sum(v["km"] for v in counted) / n)]
    else:
        avg = [0, 0, 0, 0, 0, 0]
    head2 = [ymd(first), ymd(last), "4", "7", "15000", "500", "100", "2000", "10000"] + [""] * 22 + ["23"]
    text = "%d\r\n" % code + ",".join(head2) + "\r\n" + ",".join(str(a) for a in avg) + "\r\n"
    text += "".join(",".join(l) + "\r\n" for l in lines)
    (OUT / (name or "type%d.txt" % code)).write_bytes(text.encode())


def daily(code, first, count):
    last = first + dt.timedelta(days=count - 1)
    lines = []
    for i in range(count):
        d = first + dt.timedelta(days=i)
        v = days.get(d)
        lines.append(day_fields(v["status"] if v else "2", d, d, v))
    return first, last, lines


def grouped(first, count, length):
    lines = []
    for g in range(count):
        a = first + dt.timedelta(days=g * length)
        b = a + dt.timedelta(days=length - 1)
        lines.append(mean_line(a, b, [days.get(a + dt.timedelta(days=i)) for i in range(length)]))
    return first, first + dt.timedelta(days=count * length - 1), lines


OUT.mkdir(exist_ok=True)
for kind in (200, 300, 400, 500, 600):
    write(kind, *daily(kind, dt.date(2024, 5, 13), 7))
    write(kind + 1, *grouped(dt.date(2024, 4, 29), 5, 7))
    write(kind + 2, *grouped(START, 6, 28))
# A month shown day by day, and a week without any data.
write(200, *daily(200, START, 30), name="steps_30_days.txt")
nodata = [day_fields("3", dt.date(2024, 4, 1) + dt.timedelta(days=i), dt.date(2024, 4, 1) + dt.timedelta(days=i), None)
          for i in range(7)]
write(200, dt.date(2024, 4, 1), dt.date(2024, 4, 7), nodata, name="steps_no_data.txt")


# The data view (100-102) and exercise (900-902) charts read the full day
# line: the levels of the activity time's intensity range add up to the
# activity time, and the exercise amount sits in field 785. Drawn from its
# own seed so the files above stay as they are.
ex_rng = random.Random(20240901)
METS = [1.8, 2.3, 2.9, 3.6, 4.3, 5.2, 6.1, 7.1, 8.3]
SHARES = [0.35, 0.25, 0.18, 0.12, 0.07, 0.03]  # of the activity time, levels 4 to 9
full = {}
for i, d in enumerate(sorted(days)):
    v = days[d]
    if v is None:
        full[d] = None
        continue
    levels = [int(v["epochs"] * rng_share) for rng_share in (0.9, 0.7, 0.45)]
    levels += [round(v["epochs"] * s) for s in SHARES]
    exercise = round(0.6 * sum(levels[k] * 4 / 3600 * METS[k] for k in range(3, 9)), 1)
    weight = round(62.4 - 0.012 * i + ex_rng.uniform(-0.3, 0.3), 1)
    full[d] = dict(v, levels=levels, exercise=exercise, weight=weight)


def full_fields(status, first, last, v, exercise):
    f = [""] * 786
    f[0], f[1], f[2] = status, ymd(first), ymd(last)
    if v is None:
        return f[:27]
    f[3], f[4], f[5], f[6], f[7] = "8000", "1", str(v["steps"]), "30", "1"
    f[8] = v["epochs_text"] if "epochs_text" in v else str(v["epochs"])
    f[9], f[10], f[11], f[12] = "300", "0", str(v["act"]), str(v["total"])
    f[13], f[14] = "%.1f" % v["km"], v["weight_text"] if "weight_text" in v else "%.1f" % v["weight"]
    for k in range(9):
        f[15 + k] = v["levels_text"][k] if "levels_text" in v else str(v["levels"][k])
    f[24], f[25] = "4", "9"
    f[785] = exercise
    return f


def full_daily(first, count, source=full):
    lines = []
    for i in range(count):
        d = first + dt.timedelta(days=i)
        v = source.get(d)
        lines.append(full_fields(v["status"] if v else "2", d, d, v, "%.1f" % v["exercise"] if v else ""))
    return first, first + dt.timedelta(days=count - 1), lines


def full_span(first, length, exercise_of):
    measured = [full.get(first + dt.timedelta(days=i)) for i in range(length)]
    last = first + dt.timedelta(days=length - 1)
    counted = [v for v in measured if v and v["status"] == "0"]
    if not counted:
        return full_fields("1" if any(measured) else "3", first, last, None, "")
    n = len(counted)
    m = dict(status="0", steps=round(sum(v["steps"] for v in counted) / n),
             epochs_text="%.1f" % (sum(v["epochs"] for v in counted) / n),
             act=round(sum(v["act"] for v in counted) / n), total=round(sum(v["total"] for v in counted) / n),
             km=sum(v["km"] for v in counted) / n, weight=counted[-1]["weight"],
             levels_text=["%.2f" % (sum(v["levels"][k] for v in counted) / n) for k in range(9)])
    return full_fields("0", first, last, m, "%.1f" % exercise_of([v for v in measured if v]))


def week_total(measured):
    return sum(v["exercise"] for v in measured)


def full_weeks(first, count):
    lines = [full_span(first + dt.timedelta(days=7 * w), 7, week_total) for w in range(count)]
    return first, first + dt.timedelta(days=7 * count - 1), lines


def full_periods(first, count):
    def weekly_mean(measured):
        return sum(v["exercise"] for v in measured) / 4  # four weeks, each with data
    lines = [full_span(first + dt.timedelta(days=28 * p), 28, weekly_mean) for p in range(count)]
    return first, first + dt.timedelta(days=28 * count - 1), lines


def write_full(code, first, last, lines, source=full, unit="", name=None):
    head2 = [ymd(first), ymd(last), "4", "6", "15000", "500", "100", "2000", "10000", unit] + [""] * 21 + ["23"]
    counted = [v for d, v in source.items() if first <= d <= last and v and v["status"] == "0"]
    n = len(counted)
    avg = [n, round(sum(v["steps"] for v in counted) / n), round(sum(v["act"] for v in counted) / n),
           round(sum(v["total"] for v in counted) / n), "%.1f" % (sum(v["epochs"] for v in counted) / n),
           "%.1f" % (sum(v["km"] for v in counted) / n)]
    text = "%d\r\n" % code + ",".join(head2) + "\r\n" + ",".join(str(a) for a in avg) + "\r\n"
    text += "".join(",".join(l) + "\r\n" for l in lines)
    (OUT / (name or "type%d.txt" % code)).write_bytes(text.encode())


for kind in (100, 900):
    write_full(kind, *full_daily(dt.date(2024, 5, 13), 7))
    write_full(kind + 1, *full_weeks(dt.date(2024, 4, 29), 5))
    write_full(kind + 2, *full_periods(START, 6))

# Weight-loss plan charts: the activity-energy lines of the 300 family and a
# weight data file beside each (one point a week on the weekday of the last
# day, and one on the day before the last day).
PLAN_START, PLAN_GOAL = dt.date(2024, 4, 22), dt.date(2024, 9, 30)
START_WEIGHT, TARGET_WEIGHT = "72.4", "66"
wrng = random.Random(20240422)
measured = {}
w = 72.9
for i in range(200):
    d = PLAN_START + dt.timedelta(days=i)
    w += -0.045 + wrng.uniform(-0.12, 0.12)
    if wrng.random() < 0.6:
        measured[d] = "%.1f" % w


def plan_weight(d):
    if d <= PLAN_START:
        return START_WEIGHT
    if d >= PLAN_GOAL:
        return TARGET_WEIGHT
    total = (PLAN_GOAL - PLAN_START).days
    v = ((d - PLAN_START).days * float(TARGET_WEIGHT) + (PLAN_GOAL - d).days * float(START_WEIGHT)) / total
    return "%.1f" % v


def write_weights(name, first, last):
    lines = ["900", ",".join([ymd(PLAN_START), START_WEIGHT, ymd(PLAN_GOAL), TARGET_WEIGHT])]
    latest = ""
    d = first
    while d < last:
        latest = measured.get(d, latest)
        if d.weekday() == last.weekday() or d == last - dt.timedelta(days=1):
            lines.append(",".join([ymd(d), latest, plan_weight(d)]))
            latest = ""
        d += dt.timedelta(days=1)
    (OUT / name).write_bytes(("\r\n".join(lines) + "\r\n").encode())


for code, (first, last, lines) in ((800, daily(800, dt.date(2024, 5, 13), 7)),
                                   (801, grouped(dt.date(2024, 4, 29), 5, 7)),
                                   (802, grouped(START, 6, 28))):
    write(code, first, last, lines)
    write_weights("type%d.txt.sim" % code, first, last)

# Body-mass-index chart files.
(OUT / "bmi700.txt").write_bytes(b"700\r\n23.4\r\n")
(OUT / "bmi701.txt").write_bytes(b"701\r\n12.5\r\n")


# A pound-and-mile user's week of the distance chart and the evaluation
# table: the same days in miles and whole pounds (a kilogram is 2.20462
# pounds, a mile 1.609344 km), line 2 naming the unit (field 9 "1").
def imperial(v):
    if v is None:
        return None
    return dict(v, km=v["km"] / 1.609344, weight_text=str(round(v["weight"] * 2.20462)))


imperial_days = {d: imperial(v) for d, v in full.items()}
for code in (600, 100):
    write_full(code, *full_daily(dt.date(2024, 5, 13), 7, imperial_days), source=imperial_days, unit="1",
               name="imperial%d.txt" % code)
