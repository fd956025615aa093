#!/usr/bin/env python3
"""Writes tax_shares.tsv: the tax an amount includes at a rate,
amount - amount / (1 + rate), worked out with Python's fractions (the rate
taken as its decimal text) and rounded once, half away from zero, to the
cent. Half the rows are amounts where the same formula in floating point
lands on another cent, so a reckoning through double cannot pass them.

Each line, tab-separated: rate, amount (text, "." as the point), tax in cents.
Deterministic (fixed seed); the table is written beside this script.
"""

import os
import random
from fractions import Fraction

rng = random.Random(83)
RATES = ["0.1", "0.175", "0.2", "0.07", "0.0825", "0.19", "0.055", "0.15", "0.0725"]


def exact_cents(amount, rate):
    tax = amount - amount / (1 + rate)
    rounded = int(abs(tax) * 100 + Fraction(1, 2))
    return -rounded if tax < 0 else rounded


def double_cents(amount, rate):
    a, r = float(amount), float(rate)
    tax = (a - a / (1 + r)) * 100
    rounded = int(abs(tax) + 0.5)
    return -rounded if tax < 0 else rounded


def amount_text():
    digits = rng.choice([1, 2, 3, 5, 8, 11, 13, 14])
    whole = str(rng.randint(10 ** (digits - 1), 10 ** digits - 1))
    return whole + "." + f"{rng.randint(0, 99):02d}"


def main():
    rows = []
    differing = 0
    others = 0
    while differing < 40 or others < 40:
        rate = rng.choice(RATES)
        text = amount_text()
        amount = Fraction(text)
        exact = exact_cents(amount, Fraction(rate))
        if exact != double_cents(amount, Fraction(rate)):
            if differing < 40:
                differing += 1
                rows.append((rate, text, exact))
        elif others < 40:
            others += 1
            rows.append((rate, text, exact))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "tax_shares.tsv"), "w", encoding="utf-8", newline="\n") as out:
        for rate, text, cents in rows:
            out.write(f"{rate}\t{text}\t{cents}\n")


if __name__ == "__main__":
    main()
