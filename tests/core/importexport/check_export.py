"""Reads exported files with widely used parsers and prints what they saw as JSON.

Arguments: an OFX file, a CSV file, a tab-separated file. OFX goes through
ofxparse (Debian package python3-ofxparse), CSV and TSV through Python's csv
module. Any failure to read ends the script with a non-zero status.
"""
import csv
import json
import sys

import ofxparse


def rows(path, delimiter):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.reader(f, delimiter=delimiter, strict=True))


def main():
    ofx_path, csv_path, tsv_path = sys.argv[1:4]
    with open(ofx_path, "rb") as f:
        ofx = ofxparse.OfxParser.parse(f)
    account = ofx.account
    statement = account.statement
    print(json.dumps({
        "account": account.account_id,
        "currency": statement.currency,
        "start": statement.start_date.strftime("%Y-%m-%d"),
        "end": statement.end_date.strftime("%Y-%m-%d"),
        "transactions": [
            [t.id, t.type, t.date.strftime("%Y-%m-%d"), str(t.amount), t.memo]
            for t in statement.transactions
        ],
        "csv": rows(csv_path, ","),
        "tsv": rows(tsv_path, "\t"),
    }))


main()
