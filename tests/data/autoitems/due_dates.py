#!/usr/bin/env python3
"""Writes due_dates.tsv: the days each scheduled item of the table below falls
due from 1 January 1900 to 31 December 2199, by dateutil's rrule, as a count,
the first and last day and the SHA-1 of the days written "YYYY-MM-DD\\n" one
after another. Run it from this folder: python3 due_dates.py > due_dates.tsv
"""
import hashlib
from datetime import date, timedelta

from dateutil.rrule import MONTHLY, WEEKLY, rrule, weekdays

FIRST = date(1900, 1, 1)
LAST = date(2199, 12, 31)
PERIODS = {"0": 1, "1": 2, "2": 3, "3": 4, "4": 6, "5": 12}

# name, frequency code, fields 15, 16, 17, weekday flags Monday to Sunday
CASES = [
    ("weekly on Tuesday and Saturday", "0", "", "", "", "0100010"),
]
# Every 1, 2, 3, 4, 6 and 12 months on the 29th from February (29 February
# once a year), on the 30th from November, on the 31st from August.
for day, month in (("29", "1"), ("30", "10"), ("31", "7")):
    for period in PERIODS:
        CASES.append((f"every {PERIODS[period]} months on the {day}{'st' if day == '31' else 'th'} from month {month}",
                      "1", month, period, day, ""))
for day in ("29", "30", "31"):
    CASES.append((f"every month on the {day}{'st' if day == '31' else 'th'}", "2", "", "", day, ""))
CASES.append(("at the end of every month", "3", "", "", "", ""))
CASES += [
    ("every 2 weeks from 29 February 2000", "4", "29,2,2000", "2", "", ""),
    ("every 3 weeks from 31 January 1900", "4", "31,1,1900", "3", "", ""),
    ("every 4 weeks from 30 December 2199", "4", "30,12,2199", "4", "", ""),
    ("every 2 weeks from 29 February 1904", "4", "29,2,1904", "2", "", ""),
]


def days(code, f15, f16, f17, flags):
    if code == "0":
        chosen = [weekdays[i] for i, flag in enumerate(flags) if flag == "1"]
        rule = rrule(WEEKLY, byweekday=chosen, dtstart=FIRST, until=LAST)
    elif code == "1":
        period = PERIODS[f16]
        # The first month of 1900 a whole number of periods from the start month.
        start = (int(f15) % period) + 1
        rule = rrule(MONTHLY, interval=period, bymonthday=int(f17),
                     dtstart=date(1900, start, 1), until=LAST)
    elif code == "2":
        rule = rrule(MONTHLY, bymonthday=int(f17), dtstart=FIRST, until=LAST)
    elif code == "3":
        rule = rrule(MONTHLY, bymonthday=-1, dtstart=FIRST, until=LAST)
    else:
        d, m, y = (int(part) for part in f15.split(","))
        start = date(y, m, d)
        step = timedelta(weeks=int(f16))
        # Before the start date as well as after it.
        while start - step >= FIRST:
            start -= step
        rule = rrule(WEEKLY, interval=int(f16), dtstart=start, until=LAST)
    return [day.date() for day in rule]


print("# name\tcode\tfield 15\tfield 16\tfield 17\tweekdays\tcount\tfirst\tlast\tsha1")
for name, code, f15, f16, f17, flags in CASES:
    due = days(code, f15, f16, f17, flags)
    digest = hashlib.sha1("".join(f"{d.isoformat()}\n" for d in due).encode()).hexdigest()
    print("\t".join([name, code, f15, f16, f17, flags, str(len(due)), due[0].isoformat(),
                     due[-1].isoformat(), digest]))
