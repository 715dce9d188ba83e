# The notices of the third-party code in a static Qt build: reads the qt_attribution.json
# files of the Qt source and keeps the parts whose files the build compiled or included
# (from ninja's dependency log), leaving Qt Test's own out, as zelvar.exe does not link it.
# Usage: perl qt-notices.pl SOURCE_DIR BUILD_DIR OUT_FILE
# OUT_FILE gets one entry per part: name, version, licence, copyright lines and the text
# of its licence files, in the order of the parts' paths.
use strict;
use warnings;
use Cwd qw(realpath);
use File::Basename qw(dirname);
use File::Find;
use JSON::PP;

my ($src, $build, $out) = @ARGV;
die "usage: qt-notices.pl SOURCE_DIR BUILD_DIR OUT_FILE\n" unless defined $out;
$src = realpath($src);
$build = realpath($build);

# Every file that went into an object of the build, as a real path.
my %used;
my $in_target = 0;
open(my $deps, '-|', 'ninja', '-C', $build, '-t', 'deps') or die "ninja -t deps: $!\n";
while (my $line = <$deps>) {
  chomp $line;
  if ($line =~ /^(\S.*?): #deps/) {
    $in_target = $1 !~ m{^src/testlib/};
  } elsif ($in_target && $line =~ /^\s+(\S.*)$/) {
    my $path = $1;
    $path = "$build/$path" unless $path =~ m{^/};
    my $real = realpath($path);
    $used{$real} = 1 if defined $real;
  }
}
close($deps) or die "ninja -t deps failed\n";
die "ninja's dependency log is empty\n" unless %used;

# Whether any used file is the file or lies in the folder $path.
sub used_under {
  my ($path) = @_;
  my $real = realpath($path);
  return 0 unless defined $real;
  return $used{$real} ? 1 : 0 if -f $real;
  foreach my $file (keys %used) {
    return 1 if index($file, "$real/") == 0;
  }
  return 0;
}

my @files;
find(sub { push @files, $File::Find::name if $_ eq 'qt_attribution.json' }, "$src/src");
my $json = JSON::PP->new->loose->relaxed;
my @entries;
foreach my $file (sort @files) {
  next if $file =~ m{/src/testlib/};
  my $dir = dirname($file);
  my $text = do { local $/; open(my $f, '<', $file) or die "$file: $!\n"; <$f> };
  my $data = $json->decode($text);
  foreach my $part (ref $data eq 'ARRAY' ? @$data : ($data)) {
    # "Files" names files beside the attribution, "Path" a file or folder; neither: the
    # attribution's whole folder.
    my @paths;
    if (defined $part->{Files}) {
      @paths = map { "$dir/$_" } split(' ', $part->{Files});
    } elsif (defined $part->{Path}) {
      @paths = ("$dir/$part->{Path}");
    } else {
      @paths = ($dir);
    }
    next unless grep { used_under($_) } @paths;
    my @licence_files = map { "$dir/$_" }
      (ref $part->{LicenseFiles} eq 'ARRAY' ? @{$part->{LicenseFiles}}
       : defined $part->{LicenseFile} ? split(' ', $part->{LicenseFile}) : ());
    my $entry = "$part->{Name}";
    $entry .= ", version $part->{Version}" if defined $part->{Version} && $part->{Version} ne '';
    $entry .= "\n" . ('-' x length($entry)) . "\n";
    $entry .= "$part->{QtUsage}\n" if defined $part->{QtUsage};
    $entry .= "Licence: $part->{License}";
    $entry .= " (SPDX: $part->{LicenseId})" if defined $part->{LicenseId};
    $entry .= "\n";
    if (defined $part->{Copyright}) {
      (my $copyright = $part->{Copyright}) =~ s/^\s+//mg;
      $entry .= "$copyright\n";
    }
    foreach my $licence (@licence_files) {
      open(my $l, '<', $licence) or die "$licence, the licence of $part->{Name}: $!\n";
      my $body = do { local $/; <$l> };
      # A licence file's byte-order mark would land in the middle of the notices.
      $body =~ s/^\xEF\xBB\xBF//;
      $body =~ s/\s+$//;
      $entry .= "\n$body\n";
    }
    push @entries, $entry;
  }
}
die "no third-party part found in the build\n" unless @entries;
open(my $o, '>', $out) or die "$out: $!\n";
print $o join("\n\n", @entries), "\n";
close($o) or die "$out: $!\n";
