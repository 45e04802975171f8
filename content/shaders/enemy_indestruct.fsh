// An enemy that cannot be hurt glows violet.
precision mediump float;

uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
  vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
  gl_FragColor = vec4(mix(texel.rgb, vec3(0.75, 0.35, 1.0) * texel.a, 0.45), texel.a);
}
