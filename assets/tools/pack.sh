#!/bin/sh
# pack.sh LIST_OBJECTS GAME_DIR
#
# Packs the converted objects in the working directory into the game's datafiles.
set -eu
objects=$("$1")

rm -rf packed
mkdir packed
echo "$objects" | while read -r datafile type file; do
    if [ "$type" = DATA ]; then
        printf unused >"$file"
    fi
    dat "packed/$datafile" -a -n0 -s1 -bpp 8 -t "$type" "$file" >pack.log || {
        cat pack.log
        exit 1
    }
done
mv packed/* "$2"
