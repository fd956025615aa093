#!/usr/bin/env python3
"""Writes expressions.tsv: amount-field expressions with the amount each one
stores, worked out independently with Python's fractions.

Each line, tab-separated: the expression; the stored amount in cents (the
exact value rounded once, half away from zero) or "refused"; the text the
entry editor's amount field shows for it in en_US ("-,###.00": grouped, no
digit before the point when the whole part is 0). Refused: a fault in the
expression, a division by zero, a power without a real value, or more than 14
digits before the point. Deterministic (fixed seed); the table is written
beside this script.
"""

import os
import random
from fractions import Fraction

MOST_CENTS = 10 ** 16  # 14 digits before the point
rng = random.Random(20261227)


class Refused(Exception):
    pass


# Nodes: ("lit", text, value), ("group", terms), ("neg", group), ("pow", node, exponent text)
# Terms: a list of (operator, node), the first operator "".

def number_text():
    if rng.random() < 0.08:
        return rng.choice(["99999999999999.99", "99999999999999.95", "99999999999999.49",
                           "12345678901234.56", "7216920406397.83", "4417039083980.1648",
                           "0.005", "0.015", "0.025", ".5", "0", "250000", "123456.78"])
    whole_digits = rng.choice([0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 8, 10, 12, 13, 14, 15, 16])
    whole = "".join(rng.choice("0123456789") for _ in range(whole_digits)).lstrip("0")
    places = min(rng.choice([0, 0, 1, 2, 2, 2, 3, 4]), 16 - whole_digits)
    fraction = "".join(rng.choice("0123456789") for _ in range(places))
    if not whole and not fraction:
        return str(rng.randint(1, 9))
    if len(whole) > 3 and rng.random() < 0.15:
        groups = []
        while len(whole) > 3:
            groups.insert(0, whole[-3:])
            whole = whole[:-3]
        whole = ",".join([whole] + groups)
    elif not whole and rng.random() < 0.5:
        whole = "0"
    return whole + ("." + fraction if fraction else "")


LONG_DIVISORS = ["(100/7)", "(1+1/3)", "(1+1/7)", "(100/3)", "(1+0.05/12)", "(3/7)", "(1.0825)",
                 "(365/12)", "(1+0.05/12)^12"]


def node(depth):
    r = rng.random()
    if depth < 2 and r < 0.12:
        n = ("group", terms(depth + 1))
        if rng.random() < 0.1:
            n = ("neg", n)
    elif r < 0.2:
        n = ("lit", rng.choice(LONG_DIVISORS), None)
    else:
        text = number_text()
        if rng.random() < 0.2:
            text = "-" + text
        n = ("lit", text, Fraction(text.replace(",", "")))
    if rng.random() < 0.07:
        n = ("pow", n, rng.choice(["2", "3", "-1", "-2", "0", "1", "4", "0.5", "-0.5"]))
    return n


def terms(depth):
    count = rng.choice([1, 2, 2, 3, 3, 4, 5])
    return [("" if i == 0 else rng.choice("+-*/"), node(depth)) for i in range(count)]


def blank():
    return rng.choice(["", "", "", " ", "  "])


def text_of_terms(ts):
    out = ""
    for op, n in ts:
        out += (blank() + op + blank() if op else "") + text_of(n)
    return out


def text_of(n):
    kind = n[0]
    if kind == "lit":
        return n[1]
    if kind == "group":
        return "(" + blank() + text_of_terms(n[1]) + blank() + ")"
    if kind == "neg":
        return "-" + text_of(n[1])
    return text_of(n[1]) + blank() + "^" + blank() + n[2]


def long_divisor(text):
    """The value of one of LONG_DIVISORS, written out by hand."""
    values = {"(100/7)": Fraction(100, 7), "(1+1/3)": 1 + Fraction(1, 3),
              "(1+1/7)": 1 + Fraction(1, 7), "(100/3)": Fraction(100, 3),
              "(1+0.05/12)": 1 + Fraction("0.05") / 12, "(3/7)": Fraction(3, 7),
              "(1.0825)": Fraction("1.0825"), "(365/12)": Fraction(365, 12),
              "(1+0.05/12)^12": (1 + Fraction("0.05") / 12) ** 12}
    return values[text]


def value_of(n):
    kind = n[0]
    if kind == "lit":
        return n[2] if n[2] is not None else long_divisor(n[1])
    if kind == "group":
        return value_of_terms(n[1])
    if kind == "neg":
        inner = value_of(n[1])
        if inner < 0:
            raise Refused  # its value's own sign after this one: two signs
        return -inner
    base = value_of(n[1])
    exponent = Fraction(n[2])
    if exponent.denominator != 1:
        if base < 0:
            raise Refused
        if base == 0 and exponent < 0:
            raise Refused
        return Fraction(float(base) ** float(exponent))
    if base == 0 and exponent < 0:
        raise Refused
    return base ** int(exponent)


def value_of_terms(ts):
    """Powers (inside the nodes) first, then * and /, then + and -, each
    level left to right."""
    folded = []
    for op, n in ts:
        v = value_of(n)
        if op in ("*", "/"):
            if op == "/" and v == 0:
                raise Refused
            folded[-1][1] = folded[-1][1] * v if op == "*" else folded[-1][1] / v
        else:
            folded.append([op, v])
    return sum((-v if op == "-" else v) for op, v in folded)


def cents(value):
    rounded = int(abs(value) * 100 + Fraction(1, 2))  # half away from zero
    return -rounded if value < 0 else rounded


def shown(c):
    whole, fraction = divmod(abs(c), 100)
    return ("-" if c < 0 else "") + (f"{whole:,}" if whole else "") + f".{fraction:02d}"


def main():
    rows = {}
    for text in ["3++4", "(2+3", "2+3)", "5/0", "(1/(2-2))+2", "0^-1", "12a+1", "--3", "4 * * 2",
                 "1 + + 2", "99999999999999.995", "100000000000000", "-100000000000000",
                 "99999999999999.99+0.01", "(8-16)^0.5", "2^-1 / 0", "3*--2", "-(0-2)"]:
        rows[text] = "refused"
    while len(rows) < 6000:
        ts = terms(0)
        text = text_of_terms(ts)
        if text.startswith("-") and text[1:2] in ("-",):
            continue
        try:
            c = cents(value_of_terms(ts))
            rows[text] = "refused" if abs(c) >= MOST_CENTS else c
        except Refused:
            rows[text] = "refused"
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "expressions.tsv"), "w", encoding="utf-8", newline="\n") as out:
        for text, c in rows.items():
            out.write(f"{text}\trefused\t\n" if c == "refused" else f"{text}\t{c}\t{shown(c)}\n")


if __name__ == "__main__":
    main()
