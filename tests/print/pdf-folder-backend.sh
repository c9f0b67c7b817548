#!/bin/sh
# A CUPS backend for the private test server: writes each job as a PDF file into
# the folder named by its device URI, pdffolder:/path/to/folder.
#
# The printer's driver (the CUPS-PDF description) makes the server hand us
# PostScript; ghostscript turns it into PDF, as the cups-pdf backend does.
# Called with no arguments, a backend lists the devices it offers: none here.
[ $# -eq 0 ] && exit 0
if [ $# -lt 5 ]; then
    echo "ERROR: usage: pdffolder job-id user title copies options [file]" >&2
    exit 1
fi
job="$1"
folder="${DEVICE_URI#pdffolder:}"
case "$folder" in
    /*) ;;
    *) echo "ERROR: the device URI names no absolute folder: $DEVICE_URI" >&2; exit 1 ;;
esac
input="${6:--}"
part="$folder/.job-$job.pdf"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile="$part" "$input" || {
    echo "ERROR: ghostscript could not make a PDF of job $job" >&2
    rm -f "$part"
    exit 1
}
# Appears whole, so that a reader never sees half a file.
mv "$part" "$folder/job-$job.pdf"
exit 0
