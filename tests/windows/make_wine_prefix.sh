#!/bin/sh
# Makes the Wine prefix $WINEPREFIX unless it is whole already; $1 is Wine's
# loader. The test programs need neither .NET nor the HTML engine, so Wine is
# not asked to install them.
set -eu
loader=$1
ready=$WINEPREFIX/ostrelle-prefix-ready
[ -f "$ready" ] && exit 0
rm -rf "$WINEPREFIX"
WINEDLLOVERRIDES="mscoree,mshtml=" "$loader" wineboot --init
"$(dirname "$loader")/wineserver" --wait
touch "$ready"
