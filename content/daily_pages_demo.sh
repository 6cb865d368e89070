#!/bin/sh
# The daily gift and the offline earnings as a player sees them after a day away: a first run
# writes the pages' time stamps into a fresh data folder, this puts them 26 hours back (and marks
# the welcome gift taken), then content/daily_pages.input plays in it. Run from the checkout,
# after building:
#   sh content/daily_pages_demo.sh [DATA_DIR] [more bikegame options, e.g. --screenshot F.png@7]
set -e
here=$(dirname "$0")
game=${BIKEGAME:-$here/../build/bikegame}
dir=${1:-${TMPDIR:-/tmp}/bikegame-daily-demo}
[ $# -gt 0 ] && shift
rm -rf "$dir"
"$game" --data-dir "$dir" --scene Start --seconds 0.1 > /dev/null
# A stamp is the packed local time in 100 ns ticks as decimal text: 26 h is 936,000,000,000.
sqlite3 "$dir/store.db" \
  "UPDATE entries SET text_value = CAST(CAST(text_value AS INTEGER) - 936000000000 AS TEXT)
     WHERE key IN ('DailyGiftLastTime', 'OfflineEarningsLastTime');
   INSERT OR REPLACE INTO entries(key, kind, text_value) VALUES('IsGotWelcomeGift', 2, 'true')"
exec "$game" --data-dir "$dir" --input "$here/daily_pages.input" --seconds 16 "$@"
